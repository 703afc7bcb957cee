#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>

namespace TessaroConnector {

using Json = nlohmann::ordered_json;

/// A text member that keeps null apart from empty. A plain `QString` member reads null as empty.
using OptionalText = std::optional<QString>;

/// A text that is not JSON, or JSON that does not fit the type that it is read as.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace TessaroConnector
