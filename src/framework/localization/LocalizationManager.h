#pragma once

#include "framework/localization/Plurals.h"
#include "game/rules/BoardConstants.h"
#include "gameserver/api/host/Translator.h"
#include "platform/engine/scene/Behaviour.h"

#include <QDate>
#include <QLocale>

#include <optional>

namespace Framewell {

/// The texts of the interface, in the device's language. Placed once in the scene, it loads the table and translates
/// every label before any screen wakes.
class LocalizationManager : public Engine::Behaviour, public Vantorra::Translator {
    Q_OBJECT
    QML_ELEMENT

public:
    using Language = Vorlex::BoardConstants::Language;

    static constexpr auto LINE_BREAK = "{BR}";

    /// The table's text for the key, or the key itself.
    [[nodiscard]] static QString Localize(const QString& input);
    [[nodiscard]] QString Translate(const QString& key) const override { return Localize(key); }

    /// The translated name of a board language.
    [[nodiscard]] static QString LanguageName(int languageIndex);

    /// Capitals by the rules of the interface's language.
    [[nodiscard]] static QString ToUpper(const QString& text);

    /// Capitals by the rules of the phone's own language, as names and found words are shown.
    [[nodiscard]] static QString ToUpperAsThePhone(const QString& text);

    /// Small letters by the rules of the interface's language.
    [[nodiscard]] static QString ToLower(const QString& text);

    /// A date's day and month without the year, written as the interface's language writes them (7/3, 7.3.).
    [[nodiscard]] static QString DayAndMonth(const QDate& date);

    /// A date with the day and month names of the interface's language, by the pattern that the table gives for the
    /// key (as `QDate::toString` reads it), or by the fallback pattern where the table has none.
    [[nodiscard]] static QString Date(const QDate& date, const QString& patternKey, const QString& fallback);

    /// A number as the interface's language writes it, with its own decimal sign and its thousands grouped as it
    /// groups them ("1,000", "1.000", "1 000"; Spanish only from ten thousand), in the format and precision of
    /// `QString::number`: by default the fewest digits that give the value back. Every number in a text goes through
    /// it, so that a screen writes its figures one way.
    [[nodiscard]] static QString Number(double number, char format = 'f',
                                        int precision = QLocale::FloatingPointShortest);
    [[nodiscard]] static QString Integer(qint64 number);

    /// A share in percent as the language writes it: "12%", "12 %", "%12".
    [[nodiscard]] static QString Percent(double percent);

    /// An amount of money in the currency of the ISO code, as the interface's language writes a price, with that many
    /// decimal places: "$2.99", "2,99 $", "US$ 2,99" where the language's own currency also writes a dollar sign.
    [[nodiscard]] static QString Money(double amount, const QString& currencyCode, int places);

    /// The form of a counted text that the count takes in the interface's language, its placeholders unfilled. A
    /// table without the form gives its "other" form; a key that is no counted text gives its plain text.
    [[nodiscard]] static QString LocalizeCount(const QString& key, qint64 count);

    /// A count as a narrow label has room for: in full below 10,000, grouped as `Integer` writes it, else in three
    /// figures or fewer, cut down (never rounded up) and followed by the power of a thousand, with the interface
    /// language's decimal sign: 12.3K, 123K, 9.2E.
    [[nodiscard]] static QString ShortNumber(qint64 number);

    /// Replaces the text of every label in the scene by its translation.
    static void LocalizeLabels();

    /// The same for the labels on and below an item.
    static void LocalizeLabelsInView(QQuickItem* obj);

    /// Picks the interface's language, makes it the board language on the first launch, and translates the scene.
    static void SetUpLocalizer();

    [[nodiscard]] static Language LanguageInApp();
    static void ChangeLanguage(QLocale::Language systemLanguage);
    static void ChangeLanguage(const std::optional<QString>& locale);

    /// Stores the board language and makes it current.
    static void SetLanguage(int languageIndex);

    /// Loads the table of the interface's language and translates the scene.
    static void SwitchLanguage();

    /// False, with the table left as it was, when the file is not well-formed.
    static bool SetUpDictionary();

protected:
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override { SetUpLocalizer(); }
};

/// Puts the arguments in place of {0}, {1}, ... in one pass, so that braces in an argument stay as they are.
[[nodiscard]] QString Format(const QString& format, const QStringList& arguments);

/// An argument of a text: a number as the interface's language writes it, anything else as it is.
template <class T>
[[nodiscard]] QString FormatArgument(const T& argument)
{
    if constexpr (std::is_integral_v<
                      T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t>)
        return LocalizationManager::Integer(qint64(argument));
    else if constexpr (std::is_floating_point_v<T>)
        return LocalizationManager::Number(double(argument));
    else
        return QString("%1").arg(argument);
}

/// The translation of a key, with its placeholders filled: `Localize("Round X", round + 1)`.
template <class... Arguments>
[[nodiscard]] QString Localize(const QString& key, const Arguments&... arguments)
{
    if constexpr (sizeof...(arguments) == 0)
        return LocalizationManager::Localize(key);
    else
        return Format(LocalizationManager::Localize(key), {FormatArgument(arguments)...});
}

/// A counted text in the form its count takes, with its placeholders filled. Without further arguments the count
/// fills {0}: `LocalizeCount("X WORDS", words)`; else the arguments do, in order:
/// `LocalizeCount("You beat X with X points.", margin, name, margin)`.
template <class... Arguments>
[[nodiscard]] QString LocalizeCount(const QString& key, qint64 count, const Arguments&... arguments)
{
    const QString form = LocalizationManager::LocalizeCount(key, count);
    if constexpr (sizeof...(arguments) == 0)
        return Format(form, {LocalizationManager::Integer(count)});
    else
        return Format(form, {FormatArgument(arguments)...});
}

} // namespace Framewell
