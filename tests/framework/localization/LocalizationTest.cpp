/*
 * Checks how the interface takes its language from the device, and how texts, letter case, dates,
 * numbers, prices and plural forms then come out. Most tests loop over a list of locales: Launch
 * starts a fresh run with each, and the results are compared with strings written out by hand. The
 * texts come from the game's own tables unless UseTable first puts a small XML table in place of
 * one. The stored board language outlasts a Launch, and the first test depends on that.
 */
#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/rules/Board.h"
#include "game/rules/RulesScope.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/framework/UiTest.h"

#include <limits>

namespace Framewell {
namespace {

using namespace Testing;
using Language = LocalizationManager::Language;
using TessaroConnector::FilePersistantManager;

class Localization : public UiTest {
protected:
    // Starts the app anew, as on a device set to this locale. The locale has to be set before
    // SetUpLocalizer, which chooses the language by it.
    void Launch(const QString& locale)
    {
        deviceSettings.profile.locale = locale;
        CloseWindow(); // A window outlives its run, and shows nothing in the next.
        RestartRun();
        LocalizationManager::SetUpLocalizer();
    }

    // Call this before Launch, which is when the table is read. A second call for the same
    // language replaces the table of the first.
    void UseTable(const QString& language, const QByteArray& xml)
    {
        Platform::PrivateFile::Write(TemporaryPath(language), xml);
        resources.Redirect("Localization/" + language, TemporaryPath(language));
    }

    Vorlex::RulesScope rules{{}};
};

TEST_F(Localization, InterfaceFollowsTheDeviceAndTheBoardOnlyOnTheFirstLaunch)
{
    Launch("ca_ES");
    EXPECT_EQ(LocalizationManager::LanguageInApp(), Language::Spanish);

    // The interface changes with each launch while the stored board language stays Spanish.
    // Japanese falls back to English. Only the first pair names its type; the bare braces after it
    // take the type deduced from it.
    for (const auto& [locale, language] : {std::pair{"ja_JP", Language::English}, {"nb_NO", Language::Norwegian}}) {
        Launch(locale);
        EXPECT_EQ(LocalizationManager::LanguageInApp(), language);
        EXPECT_EQ(FilePersistantManager::GetCurrentLanguage(), int(Language::Spanish));
    }
}

TEST_F(Localization, TableKeepsTheFirstEntryAndAMalformedOneIsNotUsed)
{
    UseTable("German", R"(<table><a name="k">eins{BR}<b>zwei</b>\ndrei</a><a name="k">nein</a><a>ohne</a>
                          <a name="X beat X">{1} verlor gegen {0}</a></table>)");
    Launch("de_AT");
    // In the raw string the \n is a backslash and a letter. It becomes a line break, as {BR} does,
    // while the bold tags vanish. The second entry for the same name and the entry without a name
    // change nothing.
    EXPECT_EQ(Localize("k"), "eins\nzwei\ndrei");
    EXPECT_EQ(Localize("absent"), "absent");
    // Place {0} receives the text "{1}" and place {1} receives 7. The inserted "{1}" has to
    // survive; filling the places one after another over the whole text would turn it into a
    // second 7.
    EXPECT_EQ(Localize("X beat X", "{1}", 7), "7 verlor gegen {1}");

    // The entry itself is sound, but the table is never closed. One such error discards the whole
    // table, so the key comes back in place of its text.
    UseTable("German", R"(<table><a name="k">eins</a>)");
    Launch("de_AT");
    EXPECT_EQ(Localize("k"), "k");
}

TEST_F(Localization, PickerStoresTheChoiceAndIgnoresTapsWhileItSlidesOut)
{
    LoadScreens(R"(AppScreen { id: root; objectName: "Root"; LanguageButton { width: 592; y: 24; x: 24 } }
                   LanguagePickerScreen {})");
    Tap("English");
    Wait(0.5s);
    Screenshot("language-picker");

    Tap("Spanish");
    // No wait separates the two taps, so this one lands while the picker is sliding out. If it
    // were heeded, the checks below would find French.
    Tap(FindInView("French"));
    Wait(1s);

    EXPECT_EQ(Vorlex::Board::language, Language::Spanish);
    EXPECT_EQ(FilePersistantManager::GetCurrentLanguage(), int(Language::Spanish));
    EXPECT_EQ(Navigation().GetStackOfViewControllersAsString(), "/Root");
    EXPECT_TRUE(Sees("Spanish"));

    // This stores a language without going through the picker. The screen still reads Spanish when
    // it is tapped, and Greek has to appear afterwards.
    FilePersistantManager::SetLanguage(int(Language::Greek));
    Tap("Spanish");
    EXPECT_TRUE(EventuallySees("Greek"));
}

TEST_F(Localization, CasingFollowsTheRulesOfTheInterfaceLanguage)
{
    // Changing case can change the length: Straße has six letters and STRASSE seven, and outside
    // Turkish the single İ becomes two code units in lower case.
    struct Case {
        const char* locale;
        const char16_t* text;
        const char16_t* upper;
        const char16_t* lower;
    };
    // Turkish pairs I with ı and İ with i. Elsewhere I pairs with i, and İ becomes an i with a dot of its own.
    // clang-format off
    const Case cases[] = {
        {"tr_TR", u"Iıİi", u"IIİİ", u"ııii"},
        {"tr_TR", u"KELİME", u"KELİME", u"kelime"},
        {"tr_TR", u"ıslak", u"ISLAK", u"ıslak"},
        {"tr_TR", u"ISLAK", u"ISLAK", u"ıslak"},
        {"en_US", u"Iıİi", u"IIİI", u"iıi\u0307i"},
        {"en_US", u"Twelve words", u"TWELVE WORDS", u"twelve words"},
        {"de_DE", u"Straße", u"STRASSE", u"straße"},
        // Greek capitals drop their accents, on any device, and keep a diaeresis; other scripts keep theirs.
        {"el_GR", u"Λεξορομπότ", u"ΛΕΞΟΡΟΜΠΟΤ", u"λεξορομπότ"},
        {"de_DE", u"Λεξορομπότ Lucía", u"ΛΕΞΟΡΟΜΠΟΤ LUCÍA", u"λεξορομπότ lucía"},
        {"el_GR", u"προϊόν ΐ ἄρτος", u"ΠΡΟΪΟΝ Ϊ ΑΡΤΟΣ", u"προϊόν ΐ ἄρτος"},
        {"el_GR", u"Μάιος ρολόι άυλος", u"ΜΑΪΟΣ ΡΟΛΟΪ ΑΫΛΟΣ", u"μάιος ρολόι άυλος"},
        // "ή" (or) alone keeps its accent; the article "η" and a word that ends in ή lose theirs.
        {"el_GR", u"Μελάνι ή βίντεο, η ομάδα, ή", u"ΜΕΛΑΝΙ Ή ΒΙΝΤΕΟ, Η ΟΜΑΔΑ, Ή", u"μελάνι ή βίντεο, η ομάδα, ή"},
        {"el_GR", u"Μιλή ήρθε", u"ΜΙΛΗ ΗΡΘΕ", u"μιλή ήρθε"},
    };
    // clang-format on
    for (const Case& test : cases) {
        // ToUpper and ToLower take no language and follow that of the interface, so each case
        // needs a launch of its own.
        Launch(test.locale);
        const QString text = QString::fromUtf16(test.text);
        EXPECT_EQ(LocalizationManager::ToUpper(text), QString::fromUtf16(test.upper)) << test.locale;
        EXPECT_EQ(LocalizationManager::ToLower(text), QString::fromUtf16(test.lower)) << test.locale;
        // The third function has to give the same capitals as ToUpper for every case, so there is
        // one column for both.
        EXPECT_EQ(LocalizationManager::ToUpperAsThePhone(text), QString::fromUtf16(test.upper)) << test.locale;
    }
}

TEST_F(Localization, ADayAndMonthAreWrittenAsTheLanguageWritesThem)
{
    // Day and month have one digit each, which shows where a zero is put in front: Russian writes
    // 07.03, the others leave it out.
    const QDate date(2026, 3, 7);
    for (const auto& [locale, written] : {std::pair{"en_GB", "7/3"},
                                          {"de_DE", "7.3."},
                                          {"nb_NO", "7.3."},
                                          {"ru_RU", "07.03"},
                                          {"tr_TR", "7.3"},
                                          {"nl_NL", "7-3"}}) {
        Launch(locale);
        EXPECT_EQ(LocalizationManager::DayAndMonth(date), written) << locale;
    }
}

TEST_F(Localization, TheChatsDayIsWrittenWithTheNamesAndOrderOfTheInterfaceLanguage)
{
    // A Catalan phone shows the Spanish interface, and so Spanish names.
    const QDate date(2025, 6, 11);
    // This date is a Wednesday. The languages differ in more than the names: German puts dots
    // after the weekday and the day, and Russian ends its short month with one.
    for (const auto& [locale, written] : {std::pair{"en_US", u"Wed 11 Jun"},
                                          {"ca_ES", u"mié 11 jun"},
                                          {"de_DE", u"Mi., 11. Juni"},
                                          {"el_GR", u"Τετ 11 Ιουν"},
                                          {"ru_RU", u"ср 11 июн."}}) {
        Launch(locale);
        EXPECT_EQ(LocalizationManager::Date(date, "CHAT_DAY_FORMAT_RECENT", "d"), QString::fromUtf16(written))
            << locale;
    }
}

TEST_F(Localization, NumbersAreWrittenAsTheInterfaceLanguageWritesThem)
{
    // A Catalan phone shows the Spanish interface, and Spanish groups thousands only from ten thousand on.
    const QString nbsp(QChar(0x00A0));
    // Both spaces look like an ordinary one on screen, so they have names here. Russian groups its
    // digits with U+00A0, French with the narrow U+202F, and a comparison with a plain space would
    // fail.
    const QString narrow(QChar(0x202F));
    struct Case {
        const char* locale;
        // These are QString and not character pointers because some of the expected values are put
        // together from pieces with the named spaces.
        QString fraction, large, thousand, tenThousand, negative, percent;
    };
    const Case cases[] = {
        {"en_US", "96.9", "1,234,567.5", "1,000", "10,000", "-1,234", "12.5%"},
        {"de_DE", "96,9", "1.234.567,5", "1.000", "10.000", "-1.234", "12,5" + nbsp + "%"},
        {"tr_TR", "96,9", "1.234.567,5", "1.000", "10.000", "-1.234", "%12,5"},
        {"ca_ES", "96,9", "1.234.567,5", "1000", "10.000", "-1234", "12,5" + nbsp + "%"},
        {"el_GR", "96,9", "1.234.567,5", "1.000", "10.000", "-1.234", "12,5%"},
        {"ru_RU", "96,9", "1" + nbsp + "234" + nbsp + "567,5", "1" + nbsp + "000", "10" + nbsp + "000",
         "-1" + nbsp + "234", "12,5" + nbsp + "%"},
        {"fr_FR", "96,9", "1" + narrow + "234" + narrow + "567,5", "1" + narrow + "000", "10" + narrow + "000",
         "-1" + narrow + "234", "12,5" + narrow + "%"},
        {"ja_JP", "96.9", "1,234,567.5", "1,000", "10,000", "-1,234", "12.5%"},
    };
    for (const Case& test : cases) {
        Launch(test.locale);
        EXPECT_EQ(LocalizationManager::Number(96.9), test.fraction) << test.locale;
        EXPECT_EQ(LocalizationManager::Number(1234567.5), test.large) << test.locale;
        // The values 12 and 999 read the same in each language here, since a whole number gains no
        // decimals and three digits need no grouping.
        EXPECT_EQ(LocalizationManager::Number(12), "12") << test.locale;
        EXPECT_EQ(LocalizationManager::Integer(999), "999") << test.locale;
        EXPECT_EQ(LocalizationManager::Integer(1000), test.thousand) << test.locale;
        EXPECT_EQ(LocalizationManager::Integer(10000), test.tenThousand) << test.locale;
        EXPECT_EQ(LocalizationManager::Integer(-1234), test.negative) << test.locale;
        // Percent takes the figure as it is to be read: 12.5 stands for 12.5%, not 0.125. Turkish
        // puts the sign in front.
        EXPECT_EQ(LocalizationManager::Percent(12.5), test.percent) << test.locale;
        // A number in a text is written the same way.
        EXPECT_EQ(Localize("X POINTS", 1000).left(test.thousand.size()), test.thousand) << test.locale;
    }
}

TEST_F(Localization, PricesAreWrittenAsTheInterfaceLanguageWritesMoney)
{
    const QString nbsp(QChar(0x00A0));
    struct Case {
        const char* locale;
        double amount;
        // The code works in either case, so "eur" gives the euro sign. A code without a sign of
        // its own, such as XYZ, is written as it stands.
        const char* currency;
        // The number of decimals to write, padded if need be: 1234.5 with 2 places gives 1234,50,
        // and 29 with 0 places stays 29.
        int places;
        QString written;
    };
    // One currency can read differently by language: USD is a bare $ in English and German, and
    // US$ in Brazilian Portuguese, where R$ is the local sign.
    const Case cases[] = {
        {"en_US", 2.99, "USD", 2, "$2.99"},
        {"en_US", 2.99, "eur", 2, "€2.99"},
        {"de_DE", 2.99, "USD", 2, "2,99" + nbsp + "$"},
        {"pt_BR", 2.99, "BRL", 2, "R$" + nbsp + "2,99"},
        {"pt_BR", 2.99, "USD", 2, "US$" + nbsp + "2,99"},
        {"nb_NO", 29, "SEK", 0, "SEK" + nbsp + "29"},
        {"ca_ES", 1234.5, "EUR", 2, "1234,50" + nbsp + "€"},
        {"ca_ES", 12345, "EUR", 2, "12.345,00" + nbsp + "€"},
        {"tr_TR", 2.99, "TRY", 2, "₺2,99"},
        {"de_DE", 2.99, "XYZ", 2, "2,99" + nbsp + "XYZ"},
    };
    for (const Case& test : cases) {
        Launch(test.locale);
        EXPECT_EQ(LocalizationManager::Money(test.amount, test.currency, test.places), test.written)
            << test.locale << ' ' << test.currency;
    }
}

TEST(PluralRules, EachLanguageCountsByItsOwnRules)
{
    // The categories of these counts, in order: o one, f few, m many, _ other.
    const qint64 counts[] = {
        0,  1,  2,   3,   4,   5,     11,        12,        14, 21,
        22, 25, 101, 111, 112, 1'000, 1'000'000, 2'000'000, -1, std::numeric_limits<qint64>::min()};
    // Each letter answers the count at the same position, so a new count needs a letter in every
    // string. In Russian 21 gives o, 22 gives f and 25 gives m, while 11, 12, 111 and 112 all give
    // m.
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "_o________________o_"}, {Language::German, "_o________________o_"},
        {Language::Turkish, "_o________________o_"}, {Language::Greek, "_o________________o_"},
        {Language::Danish, "_o________________o_"},  {Language::Russian, "mofffmmmmofmommmmmom"},
        {Language::French, "oo______________mmo_"},  {Language::BrazilianPortuguese, "oo______________mmo_"},
        {Language::Spanish, "_o______________mmo_"}, {Language::Italian, "_o______________mmo_"},
    };
    // The category serves as an index, so this relies on the enumeration's order: one is 0, few 1,
    // many 2 and other 3.
    const auto letter = [](PluralCategory category) { return "ofm_"[int(category)]; };
    for (const auto& [language, expected] : cases) {
        // The last count is the lowest qint64, which has no positive counterpart, so negating it
        // would overflow. It must still find its category: many in Russian, because it ends in 08,
        // and other in the rest.
        std::string found;
        for (const qint64 count : counts)
            found += letter(PluralCategoryOf(language, count));
        EXPECT_EQ(found, expected) << Vorlex::BoardConstants::NameOf(language);
    }
}

TEST_F(Localization, ACountedTextTakesTheFormItsNumberNeeds)
{
    // The tables themselves: the texts that counted wrongly.
    for (const auto& [locale, key, count, text] :
         {std::tuple{"es_ES", "TEAM_TABLE_MATCHES_NUMBER", 1, u"1 partida"},
          {"es_ES", "TEAM_TABLE_WINS_NUMBER", 1, u"1 ganada"},
          {"es_ES", "ACHIEVEMENT_CHECKMATE_DESCRIPTION", 1, u"Gana 1 partida."},
          {"it_IT", "TEAM_TABLE_WINS_NUMBER", 1, u"1 vinta"},
          {"fr_FR", "X WORDS", 0, u"0 MOT"},
          {"fr_FR", "TEAM_TABLE_MATCHES_NUMBER", 2, u"2 matchs"},
          {"de_DE", "X words", 1, u"1 Wort"},
          {"en_US", "X words", 1, u"1 word"},
          {"ru_RU", "X WORDS", 22, u"22 СЛОВА"},
          {"el_GR", "FEATURE_INK_BOTTLE_UPGRADE_SUBTITLE", 30, u"Χωράει 30 σταγόνες μελανιού"},
          {"pt_BR", "FEATURE_INK_BOTTLE_UPGRADE_SUBTITLE", 30, u"Cabem 30 gotas de tinta"}}) {
        // French counts zero as singular, hence "0 MOT". "X WORDS" and "X words" are separate
        // keys, so case matters in a look-up.
        Launch(locale);
        EXPECT_EQ(LocalizeCount(key, count), QString::fromUtf16(text)) << locale << " " << key;
    }

    // Each entry lacks some forms on purpose of the checks below: "X words" has no "other", and "X
    // of X" has neither "few" nor "many". The quantity "lots" is no category, and its text must
    // not turn up.
    UseTable("Russian", R"(<table><plurals name="X words"><item quantity="one">{0} слово</item>
                           <item quantity="few">{0} слова</item><item quantity="many">{0} слов</item></plurals>
                           <plurals name="X of X"><item quantity="one">{1} из {0} игрока</item>
                           <item quantity="other">{1} из {0} игроков</item><item quantity="lots">no</item></plurals>
                           <a name="plain">слова: {0}</a></table>)");
    Launch("ru_RU");
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(LocalizeCount("X words", 1), "1 слово");
    EXPECT_EQ(LocalizeCount("X words", 22), "22 слова");
    EXPECT_EQ(LocalizeCount("X words", 12), "12 слов");
    // The number ends in 1 but not in 11, so it takes the form for one, and its thousands are
    // grouped as in any other text.
    EXPECT_EQ(LocalizeCount("X words", 1001), "1" + nbsp + "001 слово");
    // Without the form its number needs, a text takes its "other" form, and without that its first.
    EXPECT_EQ(LocalizeCount("X of X", 21, 21, "Ира"), "Ира из 21 игрока");
    // The first number chooses the form, and the values after it fill the places: {0} is 5 and {1}
    // the name. Five needs "many", which is missing, so "other" is used.
    EXPECT_EQ(LocalizeCount("X of X", 5, 5, "Ира"), "Ира из 5 игроков");
    EXPECT_EQ(Localize("X of X"), "{1} из {0} игроков");
    // Localize does not choose by number. It wants "other", finds none and takes the first form,
    // even beside a 3.
    EXPECT_EQ(Localize("X words", 3), "3 слово");
    EXPECT_EQ(LocalizeCount("plain", 5), "слова: 5");
    EXPECT_EQ(LocalizeCount("absent", 5), "absent");
}

TEST_F(Localization, LargeCountsAreShortenedWithTheDecimalSignOfTheInterfaceLanguage)
{
    Launch("en_US");
    // Up to 9,999 a number is written out. From ten thousand on it is cut, not rounded, with one
    // decimal below a hundred units: 12,399 gives 12.3K and 99,999 gives 99.9K. From a hundred
    // units on there is no decimal, so 999,999 stays 999K and does not become 1000K.
    for (const auto& [number, written] : {std::pair<qint64, const char*>{9999, "9,999"},
                                          {-9999, "-9,999"},
                                          {10'000, "10.0K"},
                                          {12'399, "12.3K"},
                                          {99'999, "99.9K"},
                                          {123'456, "123K"},
                                          {999'999, "999K"},
                                          {1'000'000, "1.0M"},
                                          {-12'399, "-12.3K"},
                                          {std::numeric_limits<qint64>::max(), "9.2E"},
                                          {std::numeric_limits<qint64>::min(), "-9.2E"}})
        EXPECT_EQ(LocalizationManager::ShortNumber(number), written) << number;
    // The letter K stays the same in German; the decimal sign and the grouping change.
    Launch("de_DE");
    EXPECT_EQ(LocalizationManager::ShortNumber(12'399), "12,3K");
    EXPECT_EQ(LocalizationManager::ShortNumber(9999), "9.999");
}

TEST_F(Localization, CapitalsOfAFontFollowTheRulesOfTheInterfaceLanguage)
{
    // The text goes into the QML source as it is, so it must not contain a double quote or a
    // backslash.
    const auto show = [&](const QString& text) {
        LoadScreens(QString(R"(AppScreen { id: root; Label { font: Theme.caption; text: "%1" } })").arg(text));
    };
    const QString emoji = QString::fromUtf16(u" 🍀");
    for (const auto& [locale, text, capitals] : {std::tuple{"tr_TR", u"Giriş ile", u"GİRİŞ İLE"},
                                                 {"el_GR", u"Νέο παιχνίδι", u"ΝΕΟ ΠΑΙΧΝΙΔΙ"},
                                                 {"en_US", u"Sign in", u"SIGN IN"}}) {
        Launch(locale);
        show(QString::fromUtf16(text));
        EXPECT_TRUE(Sees(QString::fromUtf16(capitals))) << locale;

        // Beside an emoji the label draws its text itself, in the same capitals.
        show(QString::fromUtf16(text) + emoji);
        // Pictures are compared here, not texts: the first label gets the mixed-case text, the
        // second the same words already in capitals. They match only if the label applies the
        // language's own rules when it draws.
        const QImage drawn = Screenshot(QString("capitals-%1").arg(locale));
        show(QString::fromUtf16(capitals) + emoji);
        EXPECT_TRUE(drawn == Screenshot(QString("capitals-%1-written").arg(locale))) << locale;
    }
}

} // namespace
} // namespace Framewell
