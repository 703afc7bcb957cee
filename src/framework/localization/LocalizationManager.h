#pragma once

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

    /// A number as the interface's language writes it, with its own decimal sign and without group separators, in
    /// the format and precision of `QString::number`: by default the fewest digits that give the value back.
    [[nodiscard]] static QString Number(double number, char format = 'f',
                                        int precision = QLocale::FloatingPointShortest);

    /// A count as a narrow label has room for: in full below 10,000, else in three figures or fewer, cut down (never
    /// rounded up) and followed by the power of a thousand, with the interface language's decimal sign: 12.3K, 123K,
    /// 9.2E.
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

/// The translation of a key, with its placeholders filled: `Localize("Round X", round + 1)`.
template <class... Arguments>
[[nodiscard]] QString Localize(const QString& key, const Arguments&... arguments)
{
    if constexpr (sizeof...(arguments) == 0)
        return LocalizationManager::Localize(key);
    else
        return Format(LocalizationManager::Localize(key), {QString("%1").arg(arguments)...});
}

} // namespace Framewell
