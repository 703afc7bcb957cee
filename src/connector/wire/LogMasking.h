#pragma once

#include <QString>

#include <string_view>

namespace TessaroConnector {

/// A request's or an answer's JSON as it may be logged: credentials hidden at every
/// depth, escape sequences resolved. Of a text that is not JSON only the size is told.
[[nodiscard]] QString MaskedForLog(std::string_view json);

} // namespace TessaroConnector
