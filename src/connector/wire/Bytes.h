#pragma once

#include <QByteArray>

#include <string_view>

namespace TessaroConnector {

/// Hands Qt's bytes to the codec without a copy.
[[nodiscard]] inline std::string_view ViewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace TessaroConnector
