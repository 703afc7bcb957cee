#pragma once

#include "platform/engine/Callback.h"

#include <QColor>
#include <QMetaEnum>
#include <QString>

#include <optional>

namespace Framewell {

namespace StringExtensions {
[[nodiscard]] inline bool IsNullOrEmpty(const std::optional<QString>& str)
{
    return !str || str->isEmpty();
}
} // namespace StringExtensions

namespace ActionExtensions {
inline void InvokeTrue(const Engine::Callback<bool>& callback)
{
    callback(true);
}

inline void InvokeFalse(const Engine::Callback<bool>& callback)
{
    callback(false);
}
} // namespace ActionExtensions

namespace ImageExtensions {
/// Sets the alpha of a graphic's colour; a graphic without a colour, such as a picture, takes it as its opacity.
inline void SetAlpha(QObject* image, float alpha)
{
    auto color = image->property("color").value<QColor>();
    if (!color.isValid()) {
        image->setProperty("opacity", alpha);
        return;
    }
    color.setAlphaF(alpha);
    image->setProperty("color", color);
}
} // namespace ImageExtensions

namespace EnumHelper {
/// The first member with that name, of an enumeration declared with Q_ENUM or Q_ENUM_NS.
template <class T>
[[nodiscard]] T EnumFromString(const std::optional<QString>& value, T defaultValue, bool ignoreCase)
{
    const QMetaEnum members = QMetaEnum::fromType<T>();
    for (int index = 0; value && index < members.keyCount(); ++index) {
        if (value->compare(QLatin1String(members.key(index)), ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive)
            == 0)
            return static_cast<T>(members.value(index));
    }
    return defaultValue;
}
} // namespace EnumHelper

} // namespace Framewell
