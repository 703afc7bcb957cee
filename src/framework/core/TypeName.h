#pragma once

#include <QString>

#include <typeinfo>

namespace Framewell {

/// A type's name as it is written in the code, for log lines.
[[nodiscard]] QString TypeName(const std::type_info& type);

} // namespace Framewell
