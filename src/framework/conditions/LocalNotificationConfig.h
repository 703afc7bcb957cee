#pragma once

#include "framework/conditions/EnableConfig.h"
#include "framework/conditions/TimeSpanConfig.h"

#include <QObject>

namespace Framewell {

/// Whether and when a local notification fires: a span after the coming midnight, or after the app closes.
class LocalNotificationConfig {
    Q_GADGET

public:
    enum class OffsetMode { Undefined, Midnight, AppClose };
    Q_ENUM(OffsetMode)

    [[nodiscard]] OffsetMode FireOffsetMode() const;
    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] QDateTime GetFireDate() const;

    void ListFields(TessaroConnector::FieldList& fields);

private:
    TessaroConnector::OptionalText m_fireOffsetModeStr;
    std::optional<EnableConfig> m_enabled;
    std::optional<TimeSpanConfig> m_fireOffset;
};

} // namespace Framewell
