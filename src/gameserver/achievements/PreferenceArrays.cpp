/*
 * Packs a list of strings into one preference text and unpacks it again. The lengths in the header
 * tell the entries apart, so an entry may itself contain the separator. For example, "ab" and "c"
 * give the bytes 3, 2, 1 and the text "AwIB|abc".
 */
#include "gameserver/achievements/PreferenceArrays.h"

#include "framework/core/Debug.h"
#include "platform/native/Preferences.h"

#include <limits>
#include <optional>

namespace Vantorra::PreferenceArrays {
namespace {

constexpr char kStringArrayType = 3;
constexpr QChar kSeparator = u'|';
/// The Base64 of the type byte alone.
constexpr qsizetype kShortestHeader = 4;

std::optional<QStringList> Decode(const QString& text)
{
    // Base64 has no such character, so the first one ends the header.
    const qsizetype separator = text.indexOf(kSeparator);
    // Also catches a missing separator, whose index is -1.
    if (separator < kShortestHeader)
        return std::nullopt;
    const QByteArray header = QByteArray::fromBase64(text.first(separator).toLatin1());
    if (!header.startsWith(kStringArrayType))
        return std::nullopt;

    QStringList entries;
    QStringView rest = QStringView(text).sliced(separator + 1);
    for (const char byte : header.sliced(1)) {
        // A char may be signed: without the cast a length of 200 could read as -56.
        const auto length = static_cast<quint8>(byte);
        // The text was cut short; slicing further would run past its end.
        if (length > rest.size())
            return std::nullopt;
        entries.append(rest.first(length).toString());
        rest = rest.sliced(length);
    }
    return entries;
}

} // namespace

QStringList GetStringArray(const QString& key)
{
    const auto& preferences = Platform::Preferences::Get();
    if (!preferences.HasKey(key))
        return {};
    const auto entries = Decode(preferences.GetString(key));
    if (!entries)
        Framewell::Debug::LogError("Corrupt preference file for " + key);
    return entries.value_or(QStringList());
}

bool SetStringArray(const QString& key, const QStringList& entries)
{
    QByteArray header(1, kStringArrayType);
    for (const QString& entry : entries) {
        // Leaves before anything is written, so the list stored earlier stays.
        if (entry.size() > std::numeric_limits<quint8>::max())
            return false;
        header.append(static_cast<char>(entry.size()));
    }
    Platform::Preferences::Get().SetString(key, QString::fromLatin1(header.toBase64()) + kSeparator + entries.join(""));
    return true;
}

} // namespace Vantorra::PreferenceArrays
