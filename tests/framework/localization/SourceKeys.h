#pragma once

// Reads the game's code, layouts and resource files for the text keys that they hand to the translation tables.

#include <QList>
#include <QString>
#include <QStringList>

namespace SourceKeys {

/// A key, and the place that hands it over.
struct Use {
    QString key;
    QString where;
    bool operator==(const Use&) const = default;
};

struct Found {
    QList<Use> uses;
    /// Beginnings of keys whose end is a figure added when the game runs.
    QList<Use> prefixes;
    /// Texts that reach a lookup but are no keys, each with the reason.
    QStringList excluded;
};

/// Reads every source below src/ and the resource files.
Found Scan();

} // namespace SourceKeys
