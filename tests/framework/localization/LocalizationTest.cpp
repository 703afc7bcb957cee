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

TEST_F(Localization, CapitalsOfAFontFollowTheRulesOfTheInterfaceLanguage)
{
    for (const auto& [locale, text, capitals] : {std::tuple{"tr_TR", u"Giriş ile", u"GİRİŞ İLE"},
                                                 {"el_GR", u"Νέο παιχνίδι", u"ΝΕΟ ΠΑΙΧΝΙΔΙ"},
                                                 {"en_US", u"Sign in", u"SIGN IN"}}) {
        Launch(locale);
        LoadScreens(QString(R"(AppScreen { id: root; Label { font: Theme.caption; text: "%1" } })").arg(text));
        EXPECT_TRUE(Sees(QString::fromUtf16(capitals))) << locale;
    }
}

} // namespace
} // namespace Framewell
