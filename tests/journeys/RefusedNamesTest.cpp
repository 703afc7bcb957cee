/*
 * Drives registration, the rename in the settings and team creation with names that must be
 * refused, once per locale of the suite. ExpectRefused does the work: it clears the field, types,
 * saves, waits for the localized reason and its title, then closes the dialog so that the next
 * name can be tried on the same form. After the refusals each form is checked for its effect:
 * nobody is logged in, the username is still anna's, no team exists.
 */
#include "framework/input/CharacterValidator.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/InputField.h"
#include "teams/team/TeamCreateViewController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Framewell::CharacterValidator;
using Framewell::Localize;
using Vantorra::UserMethods;

// Three Latin letters followed by four Cyrillic ones, so two scripts meet within one word.
constexpr auto kMixed = "Nik\u043E\u043B\u0430\u0439";

/// Every form that takes a name says why it refuses one, in the phone's language, and sends nothing.
class RefusedNames : public Journey, public testing::WithParamInterface<const char*> {
protected:
    // The base class is already constructed here, so the locale is set first and the run restarted
    // after it.
    RefusedNames()
    {
        deviceSettings.profile.locale = GetParam();
        RestartRun();
    }

    /// Types the name into the field and saves, which the form answers with the reason.
    void ExpectRefused(const QString& field, const QString& save, const QString& name, const char* reason,
                       const QString& screenshot = {})
    {
        auto* input = Find<Engine::InputField>(field);
        // A refused name stays in the field, and the next one would be typed onto it.
        input->SetText({});
        Tap(field);
        Type(name);
        // A field that filtered the name would have a different one judged, so the whole text must
        // have arrived before saving.
        ASSERT_EQ(input->Text(), name);
        Tap(save);
        ASSERT_TRUE(EventuallySees(Localize(reason))) << name.toStdString() << ": " << reason;
        EXPECT_TRUE(Sees(Localize(CharacterValidator::kNameRefusedTitle)));
        if (!screenshot.isEmpty()) {
            Wait(1s);
            // Each locale gets its own picture, such as register-name-refused-el_GR.
            Screenshot(screenshot + "-" + GetParam());
        }
        Tap(Localize("OK"));
        Wait(0.5s);
    }
};

TEST_P(RefusedNames, RegistrationRenameAndTeamSayWhyANameIsRefused)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap(Localize("Create account"));
    Tap("RegisterPassword");
    Type("secret");
    ExpectRefused("RegisterName", "RegisterButton", " lead", "NAME_REFUSED_SPACE_AT_EDGE");
    ExpectRefused("RegisterName", "RegisterButton", "admin\u3000", "NAME_REFUSED_SPACE_AT_EDGE");
    // A lone ideographic space also stands at an edge, but being blank is the reason that wins.
    ExpectRefused("RegisterName", "RegisterButton", "\u3000", "NAME_REFUSED_BLANK");
    ExpectRefused("RegisterName", "RegisterButton", kMixed, "NAME_REFUSED_MIXED_SCRIPTS", "register-name-refused");
    EXPECT_FALSE(UserMethods::IsLoggedIn());

    LaunchAsNewPlayer("anna");
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    Tap("AccountSettings");
    ASSERT_TRUE(Reaches("SettingsAccountView"));
    ExpectRefused("NewUsername", "HeaderSave", "trail ", "NAME_REFUSED_SPACE_AT_EDGE", "rename-refused");
    EXPECT_EQ(UserMethods::Player()->username, "anna");
    EXPECT_TRUE(Sees("HeaderSave")) << "the change waits for a name that the server takes";
    Find<Engine::InputField>("NewUsername")->SetText({});
    Tap("HeaderBack");
    Wait(1s);
    Tap(Localize("Cancel"));
    ASSERT_TRUE(Reaches("SettingsView"));

    TeamCreateViewController::Open(false);
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Tap("TeamNameField");
    Type("Ow\u200Bls🦊");
    // The zero-width space and the fox are dropped during typing, so these need no refusal, unlike
    // the names below, which the field lets through.
    EXPECT_EQ(Find<Engine::InputField>("TeamNameField")->Text(), "Owls") << "the field keeps out what the rule does";
    ExpectRefused("TeamNameField", "SaveTeam", kMixed, "NAME_REFUSED_MIXED_SCRIPTS", "team-name-refused");
    ExpectRefused("TeamNameField", "SaveTeam", "Owls\u2003", "NAME_REFUSED_SPACE_AT_EDGE");
    EXPECT_FALSE(Vantorra::TeamplayMethods::team());
    Wait(1s);
    EXPECT_EQ(TopScreen(), "TeamCreateView");
}

INSTANTIATE_TEST_SUITE_P(, RefusedNames, testing::Values("en_US", "el_GR"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Gives "en" and "el". Test names must be unique within a suite, so a
                             // second locale of the same language would need a longer suffix.
                             return std::string(info.param).substr(0, 2);
                         });

} // namespace
} // namespace Vorlex
