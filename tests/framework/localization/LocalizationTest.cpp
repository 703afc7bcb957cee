#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/rules/Board.h"
#include "game/rules/RulesScope.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Testing;
using Language = LocalizationManager::Language;
using TessaroConnector::FilePersistantManager;

class Localization : public UiTest {
protected:
    void Launch(const QString& locale)
    {
        deviceSettings.profile.locale = locale;
        CloseWindow(); // A window outlives its run, and shows nothing in the next.
        RestartRun();
        LocalizationManager::SetUpLocalizer();
    }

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
    EXPECT_EQ(Localize("k"), "eins\nzwei\ndrei");
    EXPECT_EQ(Localize("absent"), "absent");
    EXPECT_EQ(Localize("X beat X", "{1}", 7), "7 verlor gegen {1}");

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
    Tap(FindInView("French"));
    Wait(1s);

    EXPECT_EQ(Vorlex::Board::language, Language::Spanish);
    EXPECT_EQ(FilePersistantManager::GetCurrentLanguage(), int(Language::Spanish));
    EXPECT_EQ(Navigation().GetStackOfViewControllersAsString(), "/Root");
    EXPECT_TRUE(Sees("Spanish"));

    FilePersistantManager::SetLanguage(int(Language::Greek));
    Tap("Spanish");
    EXPECT_TRUE(EventuallySees("Greek"));
}

TEST_F(Localization, CasingFollowsTheRulesOfTheInterfaceLanguage)
{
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
    };
    // clang-format on
    for (const Case& test : cases) {
        Launch(test.locale);
        const QString text = QString::fromUtf16(test.text);
        EXPECT_EQ(LocalizationManager::ToUpper(text), QString::fromUtf16(test.upper)) << test.locale;
        EXPECT_EQ(LocalizationManager::ToLower(text), QString::fromUtf16(test.lower)) << test.locale;
        EXPECT_EQ(LocalizationManager::ToUpperAsThePhone(text), QString::fromUtf16(test.upper)) << test.locale;
    }
}

TEST_F(Localization, ADayAndMonthAreWrittenAsTheLanguageWritesThem)
{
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

TEST_F(Localization, NumbersTakeTheDecimalSignOfTheInterfaceLanguageAndNoGroupSeparators)
{
    // A Catalan phone shows the Spanish interface.
    for (const auto& [locale, fraction, large] : {std::tuple{"en_US", "96.9", "1234567.5"},
                                                  {"de_DE", "96,9", "1234567,5"},
                                                  {"tr_TR", "96,9", "1234567,5"},
                                                  {"ca_ES", "96,9", "1234567,5"},
                                                  {"ja_JP", "96.9", "1234567.5"}}) {
        Launch(locale);
        EXPECT_EQ(LocalizationManager::Number(96.9), fraction) << locale;
        EXPECT_EQ(LocalizationManager::Number(1234567.5), large) << locale;
        EXPECT_EQ(LocalizationManager::Number(12), "12") << locale;
        EXPECT_EQ(LocalizationManager::Number(1234567, 'g', 7), "1234567") << locale;
    }
}

TEST_F(Localization, LargeCountsAreShortenedWithTheDecimalSignOfTheInterfaceLanguage)
{
    Launch("en_US");
    for (const auto& [number, written] : {std::pair<qint64, const char*>{9999, "9999"},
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
    Launch("de_DE");
    EXPECT_EQ(LocalizationManager::ShortNumber(12'399), "12,3K");
}

TEST_F(Localization, CapitalsOfAFontFollowTheRulesOfTheInterfaceLanguage)
{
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
        const QImage drawn = Screenshot(QString("capitals-%1").arg(locale));
        show(QString::fromUtf16(capitals) + emoji);
        EXPECT_TRUE(drawn == Screenshot(QString("capitals-%1-written").arg(locale))) << locale;
    }
}

} // namespace
} // namespace Framewell
