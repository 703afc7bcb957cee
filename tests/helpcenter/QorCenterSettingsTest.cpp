/*
 * Checks the help center's settings once without their resource and once as shipped, including the
 * address built from them.
 */
#include "helpcenter/settings/QorCenterSettings.h"
#include "tests/support/EngineTest.h"

namespace QorCenterTool {
namespace {

using namespace Testing;

using HelpCenterSettings = EngineTest;

TEST_F(HelpCenterSettings, WithoutItsResourceTheDefaultsHold)
{
    // Nothing exists at this path, so the values below come from the code itself.
    resources.Redirect("QorCenter/QorCenterSettings", TemporaryPath("missing.json"));
    EXPECT_EQ(QorCenterSettings::NavBarElementTitleText(), "Qor Help Center");
    EXPECT_EQ(QorCenterSettings::FrameRate(), 60);
    EXPECT_EQ(QorCenterSettings::Theme().TitleFontSize(), 23);
    EXPECT_FALSE(QorCenterSettings::ContactSettings().Validate());
}

TEST_F(HelpCenterSettings, TheShippedSettingsAreCompleteAndNameTheLanguageInTheRoot)
{
    EXPECT_TRUE(QorCenterSettings::ContactSettings().Validate());
    EXPECT_TRUE(QorCenterSettings::SocialSettings().Validate());
    QorCenterContactSettings withoutSubject = QorCenterSettings::ContactSettings();
    // One empty text is enough to make the contact settings invalid.
    withoutSubject._subjectText.clear();
    EXPECT_FALSE(withoutSubject.Validate());

    QorCenterSettings::HelpDeskHost() = "https://help.example.com";
    QorCenterSettings::Language() = "de";
    // Host and language are read when the address is asked for, so changes made at run time show.
    EXPECT_EQ(QorCenterSettings::GetZendeskApiUrl(), "https://help.example.com/api/v2/help_center/de/");
}

} // namespace
} // namespace QorCenterTool
