// Every text key that the code, the layouts or the resources hand to the translation tables must be in every table,
// with the same placeholders as in English. The keys are found by reading the sources, not listed here.

#include "SourceKeys.h"
#include "framework/localization/Plurals.h"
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

// The list keeps the order of the file, which the hashes lose, so failures come out in the order
// in which a translator meets the entries.
struct Table {
    QStringList keys;
    /// A counted text's "other" form stands for it here.
    QHash<QString, QString> texts;
    /// The forms of each counted text, by the `quantity` that names them.
    QHash<QString, QHash<QString, QString>> counted;
};

/// Read as the game reads it: the first entry of a key counts.
std::optional<Table> ReadTable(const QString& path)
{
    QFile file(path);
    // A table that cannot be opened gives no failure here. The callers decide: English is
    // asserted, the first test reports any other table, and the second passes over it.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Table table;
    QXmlStreamReader reader(&file);
    // Steps into the outermost element, whatever its name, so that the loop below visits its
    // children. The loop also ends at malformed XML, which is why the error is looked at after it
    // and not inside it.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString key = reader.attributes().value("name").toString();
        QHash<QString, QString> forms;
        QString text;
        if (reader.name() == u"plurals") {
            // Ends at the closing tag of the counted text, which leaves the reader ready for the
            // next entry. Markup inside a form is read as part of its text; without that option a
            // child element would raise an error.
            while (reader.readNextStartElement()) {
                const QString quantity = reader.attributes().value("quantity").toString();
                forms.insert(quantity, reader.readElementText(QXmlStreamReader::IncludeChildElements));
            }
            // Empty when the entry has no "other" form. The placeholders of other tables are then
            // compared with those of an empty text.
            text = forms.value("other");
        } else {
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        if (!table.texts.contains(key)) {
            table.keys.append(key);
            table.texts.insert(key, text);
            // A counted entry without a single form is kept as an empty plain text, so the second
            // test reports it as plain if English counts that key.
            if (!forms.isEmpty())
                table.counted.insert(key, forms);
        }
    }
    // A broken file yields no table at all, since the entries read before the error would make the
    // rest look like missing keys.
    if (reader.hasError()) {
        ADD_FAILURE() << path.toStdString() << " is not well-formed: " << reader.errorString().toStdString();
        return std::nullopt;
    }
    return table;
}

QStringList Placeholders(const QString& text)
{
    // A line break may be written as a backslash followed by n or as a real newline, and the loop
    // below turns the first into the second so that they compare equal. {BR} stays a placeholder
    // of its own. Figures have one digit: {10} is not matched.
    static const QRegularExpression placeholder(R"(\{[0-9]\}|\{BR\}|\\n|\n)");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured() == "\\n" ? "\n" : match.captured());
    // Word order differs between languages, so order is ignored but number is not: "{0} of {1}"
    // equals "{1}: {0}", while a text that repeats {0} differs from one that has it once.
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
        // A key that the sources use and English lacks joins the list too, so it is reported for
        // whichever tables lack it.
        if (!keys.contains(use.key))
            keys.append(use.key);
    }
    // Counts distinct keys. Without this floor, a scan that found nothing would leave just
    // English's own keys to check, and the test would still pass.
    EXPECT_GT(whereUsed.size(), 400) << "the scanner no longer finds the keys";
    // The full keys behind a prefix are unknown here, so one English key with that beginning is
    // enough. The other tables are then held to the full key, because English's keys are in the
    // list.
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
                continue;
            }
            // Without English there is no model: its text would read as empty, and any placeholder
            // in the translation would count as wrong.
            if (!english->texts.contains(key))
                continue;
            // A plain text becomes one form without a name, so that the loop below serves both
            // kinds.
            QHash<QString, QString> forms = table->counted.value(key);
            if (forms.isEmpty())
                forms.insert("", table->texts[key]);
            // Each form is held to English's "other" text, singular forms included. Where English
            // has "{0} coins", a form that says "one coin" fails, as it drops {0}.
            for (auto form = forms.cbegin(); form != forms.cend(); ++form) {
                if (Placeholders(form.value()) != Placeholders(english->texts[key]))
                    ADD_FAILURE() << file.toStdString() << " '" << key.toStdString() << "' "
                                  << (form.key().isEmpty() ? "" : form.key().toStdString() + " ")
                                  << "has the placeholders " << Placeholders(form.value()).join(' ').toStdString()
                                  << " where English has " << Placeholders(english->texts[key]).join(' ').toStdString();
            }
        }
    }
}

/// The categories that whole numbers take in a language, read from its rule rather than listed again.
QStringList CategoriesOf(Vorlex::BoardConstants::Language language)
{
    QStringList categories;
    // The runs of 200 cover 0 to 204 and 1,000,000 to 1,000,199. The last run finds a category
    // that a rule keeps for round millions, which small counts would miss.
    for (const qint64 count : {qint64(0), qint64(1), qint64(2), qint64(5), qint64(1'000'000)}) {
        for (qint64 step = 0; step < 200; ++step) {
            const QString name = Framewell::PluralCategoryName(Framewell::PluralCategoryOf(language, count + step));
            if (!categories.contains(name))
                categories.append(name);
        }
    }
    return categories;
}

TEST(TableKeys, EveryCountedTextHasTheFormsItsLanguageNeedsInEveryTable)
{
    const std::optional<Table> english = ReadTable(kSourceDir + "/resources/Localization/English.xml");
    ASSERT_TRUE(english);
    // Without this floor, a reader that no longer recognised counted texts would leave the loops
    // below with nothing to check.
    EXPECT_GT(english->counted.size(), 20) << "English no longer has its counted texts";
    for (const auto language : Vorlex::BoardConstants::kLanguages) {
        const auto name = Vorlex::BoardConstants::NameOf(language);
        const QString file = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const std::optional<Table> table = ReadTable(kSourceDir + "/resources/Localization/" + file + ".xml");
        if (!table)
            continue;
        const QStringList needed = CategoriesOf(language);
        for (const QString& key : english->counted.keys()) {
            // The first test has already reported this key, as its list holds all of English's
            // keys.
            if (!table->texts.contains(key))
                continue;
            if (!table->counted.contains(key)) {
                ADD_FAILURE() << file.toStdString() << " has '" << key.toStdString()
                              << "' as a plain text, where English counts it";
                continue;
            }
            for (const QString& category : needed) {
                if (!table->counted[key].contains(category))
                    ADD_FAILURE() << file.toStdString() << " '" << key.toStdString() << "' lacks the form '"
                                  << category.toStdString() << "'";
            }
            // The opposite check: a misspelt name would otherwise go unnoticed beside the needed
            // forms. A real category that the language does not need is let through.
            for (const QString& category : table->counted[key].keys()) {
                if (!Framewell::PluralCategoryNamed(category))
                    ADD_FAILURE() << file.toStdString() << " '" << key.toStdString() << "' has a form named '"
                                  << category.toStdString() << "', which is no category";
            }
        }
        // The loop above walks English's counted keys, so a text counted in this table alone needs
        // a pass of its own.
        for (const QString& key : table->counted.keys()) {
            if (!english->counted.contains(key))
                ADD_FAILURE() << file.toStdString() << " counts '" << key.toStdString() << "', which English does not";
        }
    }
}

} // namespace
