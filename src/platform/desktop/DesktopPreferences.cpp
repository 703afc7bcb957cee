#include "platform/desktop/DesktopPreferences.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/engine/DamagedFiles.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace Platform {
namespace {

/// Whether the bytes are what the settings' own writer leaves: text in lines, each a section, a comment or a key with
/// its value, and the last one ended. Anything else was cut short or is not ours, and reading it would only write
/// over it with what could be made of it.
bool IsWhole(const QByteArray& contents)
{
    if (contents.isEmpty())
        return true;
    if (!contents.endsWith('\n'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(contents);
    if (decoder.hasError())
        return false;
    for (QStringView line : QStringView(text).chopped(1).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (std::ranges::any_of(line, [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; }))
            return false;
        const QStringView trimmed = line.trimmed();
        const bool isLine = trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')
            || (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) || trimmed.contains(u'=');
        if (!isLine)
            return false;
    }
    return true;
}

/// Settings that last only as long as the run: the file in their place is read and written by no one.
QSettings::Format Unkept()
{
    static const QSettings::Format format = QSettings::registerFormat(
        "unkept", [](QIODevice&, QSettings::SettingsMap&) { return true; },
        [](QIODevice&, const QSettings::SettingsMap&) { return false; });
    return format;
}

/// Sets the file aside when it is not whole. When that fails, the file is left as it is and not written.
QSettings::Format FormatFor(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return QSettings::IniFormat;
    // Nothing is read where no plain file stands: a folder, a FIFO, a file that may not be read.
    if (const auto contents = PrivateFile::Read(path); contents && IsWhole(*contents))
        return QSettings::IniFormat;
    return PrivateFile::SetAside(path) ? QSettings::IniFormat : Unkept();
}

} // namespace

DesktopPreferences::DesktopPreferences(const DataDirectory& directory)
    : m_settings(directory.File("preferences.ini"), FormatFor(directory.File("preferences.ini")))
{
}

void DesktopPreferences::DeleteAll()
{
    m_settings.clear();
    const QFileInfo file(m_settings.fileName());
    Engine::DamagedFiles::RemoveCopies(file.dir(), file.fileName());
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
