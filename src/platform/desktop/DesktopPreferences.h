#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/LegacyPreferences.h"
#include "platform/native/Preferences.h"

#include <QSettings>

namespace Platform {

/// The preferences, in "preferences.ini" of the data directory. A file that the settings' writer cannot have left
/// (cut short, foreign bytes, a folder, unreadable) is set aside, and the preferences start empty.
class DesktopPreferences : public Preferences {
public:
    explicit DesktopPreferences(const DataDirectory& directory);

    bool HasKey(const QString& key) const override { return m_settings.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const override;
    float GetFloat(const QString& key, float fallback = 0) const override;
    QString GetString(const QString& key, const QString& fallback = {}) const override;

    void SetInt(const QString& key, int value) override { m_settings.setValue(key, value); }
    void SetFloat(const QString& key, float value) override { m_settings.setValue(key, double(value)); }
    void SetString(const QString& key, const QString& value) override { m_settings.setValue(key, value); }
    void DeleteKey(const QString& key) override { m_settings.remove(key); }
    /// Takes the damaged copies that were set aside too.
    void DeleteAll() override;

private:
    QSettings m_settings;
};

/// The previous version's preferences, in "legacy-preferences.ini" of the data directory if there is one.
class DesktopLegacyPreferences : public LegacyPreferences {
public:
    explicit DesktopLegacyPreferences(const DataDirectory& directory);

    QString getPreferenceString(const QString& key, const QString& fallback) const override;
    bool getPreferenceBoolean(const QString& key, bool fallback) const override;
    qint64 getPreferenceLong(const QString& key, qint64 fallback) const override;
    int getPreferenceInt(const QString& key, int fallback) const override;

    /// Tests write here what the previous version would have.
    QSettings settings;
};

} // namespace Platform
