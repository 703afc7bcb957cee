#pragma once

#include "platform/native/Attribution.h"

#include <optional>

namespace Platform {

/// Sends nothing anywhere; it only keeps what it was started with.
class DesktopAttribution : public Attribution {
public:
    void Start(const Configuration& configuration) override
    {
        started = configuration;
        ++startCount;
    }

    std::optional<Configuration> started;
    int startCount = 0;
};

} // namespace Platform
