#include "framework/localization/LocalizationManager.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/core/QORUtils.h"
#include "game/rules/Board.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace Framewell {

using namespace Engine;
using TessaroConnector::FilePersistantManager;
using Language = LocalizationManager::Language;

namespace {

/// The forms of a counted text, by category.
using Forms = QHash<PluralCategory, QString>;

struct Table {
    QHash<QString, QString> texts;
    QHash<QString, Forms> counted;
};

struct State {
    Language languageInApp = Language::English;
    Table dictionary;
};
PerRun<State> s_state;

[[nodiscard]] bool IsGreek(QChar letter)
{
    return letter.script() == QChar::Script_Greek;
}

[[nodiscard]] bool IsGreekAccent(QChar mark)
{
    return mark == QChar(0x0301) || mark == QChar(0x0300) || mark == QChar(0x0342) || mark == QChar(0x0313)
        || mark == QChar(0x0314);
}

/// Greek capitals carry no accents and no breathings; a diaeresis stays, since it tells two vowels apart. Where the
/// accent kept a vowel from joining the Ι or Υ after it ("Μάιος"), that one takes a diaeresis instead ("ΜΑΪΟΣ"). The
/// word "ή" (or) alone keeps its accent, "Ή", so that it does not read as the article "Η".
[[nodiscard]] QString WithoutGreekAccents(const QString& capitals)
{
    if (std::ranges::none_of(capitals, IsGreek))
        return capitals;
    constexpr QChar kDiaeresis(0x0308);
    constexpr QChar kOr(0x0389);
    constexpr QChar kKeptOr(0xE000); // A private character, which no text of the game holds.
    static const QRegularExpression alone(QString(R"((?<!\p{L})%1(?![\p{L}\p{M}]))").arg(kOr));
    const QString decomposed = QString(capitals.normalized(QString::NormalizationForm_C))
                                   .replace(alone, kKeptOr)
                                   .normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size() + 2);
    QChar base;
    bool baseLostItsAccent = false;
    for (qsizetype index = 0; index < decomposed.size(); ++index) {
        const QChar letter = decomposed[index];
        if (letter.category() == QChar::Mark_NonSpacing) {
            if (IsGreekAccent(letter) && IsGreek(base))
                baseLostItsAccent = true;
            else
                kept += letter;
            continue;
        }
        const bool joinsTheVowelBefore = letter == QChar(0x0399) || letter == QChar(0x03A5);
        const bool hasItsDiaeresis = index + 1 < decomposed.size() && decomposed[index + 1] == kDiaeresis;
        kept += letter;
        if (joinsTheVowelBefore && baseLostItsAccent && !hasItsDiaeresis)
            kept += kDiaeresis;
        base = letter;
        baseLostItsAccent = false;
    }
    return kept.normalized(QString::NormalizationForm_C).replace(kKeptOr, kOr);
}

const QMap<QLocale::Language, Language> kDeviceLanguages{
    {QLocale::Catalan, Language::Spanish},
    {QLocale::Spanish, Language::Spanish},
    {QLocale::Danish, Language::Danish},
    {QLocale::Dutch, Language::Dutch},
    {QLocale::French, Language::French},
    {QLocale::German, Language::German},
    {QLocale::Greek, Language::Greek},
    {QLocale::Italian, Language::Italian},
    {QLocale::NorwegianBokmal, Language::Norwegian},
    {QLocale::NorwegianNynorsk, Language::Norwegian},
    {QLocale::Portuguese, Language::BrazilianPortuguese},
    {QLocale::Russian, Language::Russian},
    {QLocale::Swedish, Language::Swedish},
    {QLocale::Turkish, Language::Turkish},
};

const QMap<QString, Language> kLocales{
    {"sv_SE", Language::Swedish},
    {"nb_NO", Language::Norwegian},
    {"nn_NO", Language::Norwegian},
    {"da_DK", Language::Danish},
    {"nl_NL", Language::Dutch},
    {"fr_FR", Language::French},
    {"de_DE", Language::German},
    {"el_GR", Language::Greek},
    {"it_IT", Language::Italian},
    {"pt_PT", Language::BrazilianPortuguese},
    {"pt_BR", Language::BrazilianPortuguese},
    {"ru_RU", Language::Russian},
    {"tr_TR", Language::Turkish},
    {"es_ES", Language::Spanish},
};

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Unescaped(QString text)
{
    return text.replace(LocalizationManager::LINE_BREAK, "\n").replace("\\n", "\n");
}

/// A counted text is a `plurals` entry with an `item` for each form, named by its `quantity`. Its plain text is its
/// "other" form, or else its first.
struct Counted {
    Forms forms;
    QString plain;
};

Counted ParseForms(QXmlStreamReader& reader)
{
    Counted counted;
    while (reader.readNextStartElement()) {
        const auto category = PluralCategoryNamed(reader.attributes().value("quantity").toString());
        const QString text = Unescaped(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        if (!category || counted.forms.contains(*category))
            continue;
        if (counted.forms.isEmpty() || category == PluralCategory::Other)
            counted.plain = text;
        counted.forms.insert(*category, text);
    }
    return counted;
}

std::optional<Table> ParseTable(const QByteArray& xml)
{
    Table table;
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString key = attributes.value("name").toString();
        const bool isNew = attributes.hasAttribute("name") && !table.texts.contains(key);
        if (reader.name() == u"plurals") {
            const Counted counted = ParseForms(reader);
            if (isNew && !counted.forms.isEmpty()) {
                table.counted.insert(key, counted.forms);
                table.texts.insert(key, counted.plain);
            }
            continue;
        }
        const QString text = Unescaped(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        if (isNew)
            table.texts.insert(key, text);
    }
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        Debug::LogError("The localization table is not well-formed: " + reader.errorString());
        return std::nullopt;
    }
    return table;
}

/// The casing rules, the signs of numbers and the names of days and months of the interface's language. A Catalan
/// phone shows the Spanish interface, which is written as Spanish is.
QLocale InterfaceLocale()
{
    const Language language = LocalizationManager::LanguageInApp();
    if (language == Language::Spanish)
        return QLocale(QLocale::Spanish);
    return QLocale(kDeviceLanguages.key(language, QLocale::English));
}

/// How many digits a number needs before its thousands are grouped: Spanish writes 1000 but 10.000.
int DigitsBeforeGrouping(Language language)
{
    return language == Language::Spanish ? 5 : 4;
}

/// Groups the leading run of digits of a number that the locale wrote without separators.
QString WithThousandsGrouped(QString written, const QLocale& locale)
{
    qsizetype start = 0;
    while (start < written.size() && !written[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < written.size() && written[end].isDigit())
        ++end;
    if (end - start < DigitsBeforeGrouping(LocalizationManager::LanguageInApp()))
        return written;
    const QString separator = locale.groupSeparator();
    for (qsizetype at = end - 3; at > start; at -= 3)
        written.insert(at, separator);
    return written;
}

/// The sign that the currency's own country writes for it ("$", "€", "R$"), or its code where no locale has it.
QString CurrencySign(const QString& code)
{
    const QLocale home(QLocale::AnyLanguage, QLocale::codeToTerritory(code.left(2)));
    if (home.currencySymbol(QLocale::CurrencyIsoCode) == code)
        return home.currencySymbol();
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (locale.currencySymbol(QLocale::CurrencyIsoCode) == code)
            return locale.currencySymbol();
    }
    return code;
}

} // namespace

QString LocalizationManager::Localize(const QString& input)
{
    return s_state->dictionary.texts.value(input, input);
}

QString LocalizationManager::LocalizeCount(const QString& input, qint64 count)
{
    const auto forms = s_state->dictionary.counted.constFind(input);
    if (forms == s_state->dictionary.counted.cend())
        return Localize(input);
    return forms->value(PluralCategoryOf(LanguageInApp(), count), Localize(input));
}

QString LocalizationManager::LanguageName(int languageIndex)
{
    return Localize(FromView(Vorlex::BoardConstants::GetLanguageKeyForIndex(languageIndex)));
}

QString LocalizationManager::ToUpper(const QString& text)
{
    return WithoutGreekAccents(InterfaceLocale().toUpper(text));
}

QString LocalizationManager::ToUpperAsThePhone(const QString& text)
{
    return WithoutGreekAccents(QLocale(QORUtils::GetPhoneLocale()).toUpper(text));
}

QString LocalizationManager::ToLower(const QString& text)
{
    return InterfaceLocale().toLower(text);
}

QString LocalizationManager::DayAndMonth(const QDate& date)
{
    // Each table gives the pattern, since no locale of the system has one for a day and a month alone.
    constexpr auto kKey = "DAY_MONTH_FORMAT";
    const QString pattern = Localize(kKey);
    return date.toString(pattern == kKey ? "d/M" : pattern);
}

QString LocalizationManager::Date(const QDate& date, const QString& patternKey, const QString& fallback)
{
    const QString pattern = Localize(patternKey);
    return InterfaceLocale().toString(date, pattern == patternKey ? fallback : pattern);
}

QString LocalizationManager::Number(double number, char format, int precision)
{
    QLocale locale = InterfaceLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return WithThousandsGrouped(locale.toString(number, format, precision), locale);
}

QString LocalizationManager::Integer(qint64 number)
{
    QLocale locale = InterfaceLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return WithThousandsGrouped(locale.toString(number), locale);
}

QString LocalizationManager::Percent(double percent)
{
    constexpr auto kKey = "PERCENT_FORMAT";
    const QString pattern = Localize(kKey);
    return Format(pattern == kKey ? "{0}%" : pattern, {Number(percent)});
}

QString LocalizationManager::Money(double amount, const QString& currencyCode, int places)
{
    QLocale locale = InterfaceLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString code = currencyCode.toUpper();
    const QString ownSign = locale.currencySymbol();
    const bool isOwn = code == locale.currencySymbol(QLocale::CurrencyIsoCode);
    QString sign = isOwn ? ownSign : CurrencySign(code);
    // A foreign sign that is part of the language's own would read as its own currency: a dollar beside the real's
    // R$, or one krone beside another.
    if (!isOwn && sign != code && ownSign.contains(sign))
        sign = sign == "$" ? code.left(2) + sign : code;
    return WithThousandsGrouped(locale.toCurrencyString(amount, sign, places), locale);
}

QString LocalizationManager::ShortNumber(qint64 number)
{
    constexpr quint64 kInFull = 10'000;
    constexpr char kPowers[] = "KMGTPE";
    // The size alone, which for the lowest number does not fit its own type.
    const quint64 size = number < 0 ? quint64(0) - quint64(number) : quint64(number);
    const QString sign = number < 0 ? InterfaceLocale().negativeSign() : QString();
    if (size < kInFull)
        return Integer(number);
    int power = 0;
    quint64 scale = 1000;
    while (size / scale >= 1000) {
        scale *= 1000;
        ++power;
    }
    const quint64 whole = size / scale;
    const QString tenths =
        whole < 100 ? InterfaceLocale().decimalPoint() + QString::number(size % scale * 10 / scale) : QString();
    return sign + QString::number(whole) + tenths + kPowers[power];
}

void LocalizationManager::LocalizeLabels()
{
    LocalizeLabelsInView(Scene::Root());
}

void LocalizationManager::LocalizeLabelsInView(QQuickItem* obj)
{
    for (Label* label : GetComponentsInChildren<Label>(obj)) {
        // Setting the same text again would strip a rich text of its markup.
        if (const QString translation = Localize(label->Text()); translation != label->Text())
            label->SetText(translation);
    }
}

void LocalizationManager::SetUpLocalizer()
{
    ChangeLanguage(QLocale(QORUtils::GetPhoneLocale()).language());
    if (!FilePersistantManager::IsLanguageKeyPresent())
        SetLanguage(int(LanguageInApp()));
    SwitchLanguage();
}

Language LocalizationManager::LanguageInApp()
{
    return s_state->languageInApp;
}

void LocalizationManager::ChangeLanguage(QLocale::Language systemLanguage)
{
    s_state->languageInApp = kDeviceLanguages.value(systemLanguage, Language::English);
}

void LocalizationManager::ChangeLanguage(const std::optional<QString>& locale)
{
    s_state->languageInApp = kLocales.value(locale.value_or(""), Language::English);
}

void LocalizationManager::SetLanguage(int languageIndex)
{
    FilePersistantManager::SetLanguage(languageIndex);
    Vorlex::Board::language = Vorlex::BoardConstants::LanguageForIndex(languageIndex);
}

void LocalizationManager::SwitchLanguage()
{
    if (SetUpDictionary())
        LocalizeLabels();
}

bool LocalizationManager::SetUpDictionary()
{
    const auto xml = Resources::Get().Load("Localization/" + FromView(Vorlex::BoardConstants::NameOf(LanguageInApp())));
    const auto table = xml ? ParseTable(*xml) : std::optional<Table>(Table());
    if (table)
        s_state->dictionary = *table;
    return table.has_value();
}

QString Format(const QString& format, const QStringList& arguments)
{
    static const QRegularExpression placeholder(R"(\{(\d)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        text += format.mid(copied, match.capturedStart() - copied);
        text += arguments.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return text + format.mid(copied);
}

} // namespace Framewell
