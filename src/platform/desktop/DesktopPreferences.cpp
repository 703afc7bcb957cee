#include "platform/desktop/DesktopPreferences.h"

namespace Platform {

DesktopPreferences::DesktopPreferences(const DataDirectory& directory)
    : m_settings(directory.File("preferences.ini"), QSettings::IniFormat)
{
}

int DesktopPreferences::GetInt(const QString& key, int fallback) const
{
    bool isReadable = false;
    const int value = GetString(key).toInt(&isReadable);
    return isReadable ? value : fallback;
}

float DesktopPreferences::GetFloat(const QString& key, float fallback) const
{
    bool isReadable = false;
    const float value = GetString(key).toFloat(&isReadable);
    return isReadable ? value : fallback;
}

QString DesktopPreferences::GetString(const QString& key, const QString& fallback) const
{
    return m_settings.value(key, fallback).toString();
}

DesktopLegacyPreferences::DesktopLegacyPreferences(const DataDirectory& directory)
    : settings(directory.File("legacy-preferences.ini"), QSettings::IniFormat)
{
}

QString DesktopLegacyPreferences::getPreferenceString(const QString& key, const QString& fallback) const
{
    return settings.value(key, fallback).toString();
}

bool DesktopLegacyPreferences::getPreferenceBoolean(const QString& key, bool fallback) const
{
    return settings.value(key, fallback).toBool();
}

qint64 DesktopLegacyPreferences::getPreferenceLong(const QString& key, qint64 fallback) const
{
    return settings.value(key, fallback).toLongLong();
}

int DesktopLegacyPreferences::getPreferenceInt(const QString& key, int fallback) const
{
    return settings.value(key, fallback).toInt();
}

} // namespace Platform
