// Every text key that the code, the layouts or the resources hand to the translation tables must be in every table,
// with the same placeholders as in English. The keys are found by reading the sources, not listed here.

#include "SourceKeys.h"
#include "game/rules/BoardConstants.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

using SourceKeys::Use;

const QString kSourceDir = VORLEX_SOURCE_DIR;

struct Table {
    QStringList keys;
    QHash<QString, QString> texts;
};

/// Read as the game reads it: the first entry of a key counts.
std::optional<Table> ReadTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Table table;
    QXmlStreamReader reader(&file);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString key = reader.attributes().value("name").toString();
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!table.texts.contains(key)) {
            table.keys.append(key);
            table.texts.insert(key, text);
        }
    }
    if (reader.hasError()) {
        ADD_FAILURE() << path.toStdString() << " is not well-formed: " << reader.errorString().toStdString();
        return std::nullopt;
    }
    return table;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(R"(\{[0-9]\}|\{BR\}|\\n|\n)");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured() == "\\n" ? "\n" : match.captured());
    found.sort();
    return found;
}

TEST(TableKeys, EveryTableHasEveryKeyWithTheSamePlaceholders)
{
    const SourceKeys::Found found = SourceKeys::Scan();
    const QList<Use>& uses = found.uses;
    const std::optional<Table> english = ReadTable(kSourceDir + "/resources/Localization/English.xml");
    ASSERT_TRUE(english);
    for (const QString& note : found.excluded)
        std::cout << "Not a key: " << note.toStdString() << "\n";

    // Every key the game uses, and every key English has: English is the model of the other tables.
    QStringList keys = english->keys;
    QHash<QString, QString> whereUsed;
    for (const Use& use : uses) {
        if (!whereUsed.contains(use.key))
            whereUsed.insert(use.key, use.where);
        if (!keys.contains(use.key))
            keys.append(use.key);
    }
    EXPECT_GT(whereUsed.size(), 400) << "the scanner no longer finds the keys";
    for (const Use& prefix : found.prefixes)
        EXPECT_TRUE(std::any_of(english->keys.begin(), english->keys.end(),
                                [&](const QString& key) { return key.startsWith(prefix.key); }))
            << "English has no key that begins with '" << prefix.key.toStdString() << "', as "
            << prefix.where.toStdString() << " needs";

    for (const auto language : Vorlex::BoardConstants::kLanguages) {
        const auto name = Vorlex::BoardConstants::NameOf(language);
        const QString file = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const std::optional<Table> table = ReadTable(kSourceDir + "/resources/Localization/" + file + ".xml");
        if (!table) {
            ADD_FAILURE() << "No table for " << file.toStdString();
            continue;
        }
        for (const QString& key : keys) {
            if (!table->texts.contains(key)) {
                ADD_FAILURE() << file.toStdString() << " lacks the key '" << key.toStdString() << "'"
                              << (whereUsed.contains(key) ? " used in " + whereUsed[key].toStdString() : "");
            } else if (english->texts.contains(key)
                       && Placeholders(table->texts[key]) != Placeholders(english->texts[key])) {
                ADD_FAILURE() << file.toStdString() << " '" << key.toStdString() << "' has the placeholders "
                              << Placeholders(table->texts[key]).join(' ').toStdString() << " where English has "
                              << Placeholders(english->texts[key]).join(' ').toStdString();
            }
        }
    }
}

} // namespace
