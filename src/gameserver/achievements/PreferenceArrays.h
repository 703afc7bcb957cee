#pragma once

#include <QStringList>

/// Lists of texts in the device's preferences. One list is one text: the Base64 of a type byte and of a length byte for
/// each entry, then "|", then the entries.
namespace Vantorra::PreferenceArrays {

/// Empty when the key is missing or its text is corrupt.
[[nodiscard]] QStringList GetStringArray(const QString& key);

/// Stores nothing, and answers false, when an entry has more than 255 characters.
bool SetStringArray(const QString& key, const QStringList& entries);

} // namespace Vantorra::PreferenceArrays
