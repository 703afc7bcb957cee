#pragma once

#include <QString>

#include <stdexcept>

namespace QorCenterTool {

/// A download that failed: no answer, an error status, a time-out or a certificate that does not validate.
class WebClientError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A blocking HTTP client for a pool thread, with one time-out for the whole request.
class QorWebClient {
public:
    static constexpr float TimeOutSeconds = 10;

    /// Sends a plain GET and gives the body as UTF-8 text; throws WebClientError.
    [[nodiscard]] QString DownloadString(const QString& address);

    /// Gives up every download that is running, on any thread: each fails at once.
    static void AbortAll();
};

} // namespace QorCenterTool
