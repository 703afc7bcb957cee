#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The settings that the previous version of the app left on the device.
class LegacyPreferences : public Engine::Role<LegacyPreferences> {
public:
    [[nodiscard]] virtual QString getPreferenceString(const QString& key, const QString& fallback) const = 0;
    [[nodiscard]] virtual bool getPreferenceBoolean(const QString& key, bool fallback) const = 0;
    [[nodiscard]] virtual qint64 getPreferenceLong(const QString& key, qint64 fallback) const = 0;
    [[nodiscard]] virtual int getPreferenceInt(const QString& key, int fallback) const = 0;
};

} // namespace Platform
