#include "account/facebook/FacebookIntegration.h"
#include "account/login/FacebookLogin.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/desktop/SimulatedSheet.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

class SocialLogin : public Journey {
protected:
    static bool HasGameWith(const QString& opponent)
    {
        const Vantorra::GameLists lists = GameMethods::GetAllGameListsFromCache();
        for (const auto* list : {&lists.Requests, &lists.Invites, &lists.Games}) {
            for (const auto& game : *list) {
                if (const auto other = game->Opponent(); other && other->username == opponent)
                    return true;
            }
        }
        return false;
    }

    void LogInAsMaja()
    {
        Tap("SocialLogin");
        ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
        Tap("Maja Lindqvist");
    }

    static int Sheets() { return int(Engine::Scene::FindObjectsOfType<Platform::SimulatedSheet>().size()); }
};

TEST_F(SocialLogin, ANewcomerIsRegisteredUnderTheFirstNameAndInvitedByTheFriendWhoAsked)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap("SocialLogin");
    FacebookLogin::Get().LoginWithFacebookClicked();
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    EXPECT_EQ(Sheets(), 1);
    EXPECT_FALSE(Find<Engine::Button>("SocialLogin")->IsInteractable());
    Screenshot("social-login-sheet");
    Tap("Maja Lindqvist");

    ASSERT_TRUE(Reaches("TutorialView"));
    EXPECT_FALSE(FacebookLogin::Get().IsLoginInProgress());
    const auto player = UserMethods::Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->username, "Maja");
    EXPECT_EQ(player->facebookId, "9100001");
    EXPECT_TRUE(FacebookIntegration::facebookIdsAppRequests().isEmpty());
    EXPECT_TRUE(Eventually([] { return FacebookIntegration::vorlexUsers().size() == 4; }));
    EXPECT_EQ(Desktop().socialNetwork.profiles.front().requests.size(), 0u) << "the request was deleted";

    for (int page = 0; page < 5; ++page)
        Tap("TutorialNext");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(Eventually([] { return HasGameWith("Diego (bot)"); }, 120s));
    Screenshot("social-login-home");

    // The next time the same account is logged in, not registered again.
    UserMethods::Logout();
    Desktop().socialNetwork.LogOut();
    RestartApp();
    ASSERT_TRUE(Reaches("LoginView"));
    LogInAsMaja();
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_EQ(UserMethods::Player()->username, "Maja");
}

TEST_F(SocialLogin, ACancelledLoginLeavesTheButtonWorking)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap("SocialLogin");
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    Tap("Cancel");
    Wait(1s);
    EXPECT_FALSE(FacebookLogin::Get().IsLoginInProgress());
    EXPECT_TRUE(Find<Engine::Button>("SocialLogin")->IsInteractable());
    EXPECT_EQ(TopScreen(), "LoginView");

    // Already logged in to the network, the button answers at once and still ends its login.
    LogInAsMaja();
    ASSERT_TRUE(Reaches("TutorialView"));
    EXPECT_FALSE(FacebookLogin::Get().IsLoginInProgress());
}

TEST_F(SocialLogin, ADoubleTapWhileTheNewcomerIsRegisteredStartsNothing)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    backend.SetSlowness(20s);
    backend.InjectFault(Backend::TestBackend::Fault::Slow, 1, "user/register");
    LogInAsMaja();
    ASSERT_TRUE(Eventually([&] { return backend.IsHoldingAnswer(); }));
    EXPECT_TRUE(FacebookLogin::Get().IsLoginInProgress());
    EXPECT_FALSE(Find<Engine::Button>("SocialLogin")->IsInteractable());
    DoubleTap("SocialLogin");
    FacebookLogin::Get().LoginWithFacebookClicked();

    backend.ClearFaults();
    ASSERT_TRUE(Reaches("TutorialView"));
    Wait(3s);
    EXPECT_EQ(TopScreen(), "TutorialView");
    EXPECT_FALSE(FacebookLogin::Get().IsLoginInProgress());
    EXPECT_EQ(UserMethods::Player()->username, "Maja");
    EXPECT_EQ(backend.FaultsMet(), 1);
    EXPECT_FALSE(Framewell::AlertViewManagerNew::Instance()->IsShowingAlert())
        << TextsInView().join(" | ").toStdString();
}

TEST_F(SocialLogin, TheNameOfTheAccountIsTheFirstWordThatTheRuleOfNamesTakesUnlessThereIsNone)
{
    const std::pair<QString, QString> names[] = {
        {"Anna Maria Berg", "Anna"},
        {"", "VorlexMaster"},
        {"Sam", "Sam"},
        {" Anna Berg", "Anna"},     // no space may begin a name
        {"🦊 Anna Berg", "Anna"}, // nor may it hold an emoji
        {"Anna\u26BD Berg", "Anna"},
        {"🦊", "VorlexMaster"},
        {"Nik\u043E\u043B\u0430\u0439 Petrov", "VorlexMaster"}, // scripts mixed
        {"İsmail Yılmaz", "İsmail"},
    };
    for (const auto& [name, username] : names)
        EXPECT_EQ(FacebookLogin::UsernameFromName(name), username) << name.toStdString();
}

TEST_F(SocialLogin, AProfileNameWithAnEmojiStillLeadsToAnAccount)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Desktop().socialNetwork.profiles.front().name = "Maja🦊 Lindqvist";
    Tap("SocialLogin");
    ASSERT_TRUE(Eventually([] { return Sheets() == 1; }));
    Engine::Scene::FindObjectsOfType<Platform::SimulatedSheet>().front()->Choose(0);

    ASSERT_TRUE(Reaches("TutorialView"));
    ASSERT_TRUE(UserMethods::Player());
    EXPECT_EQ(UserMethods::Player()->username, "Maja");
}

} // namespace
} // namespace Vorlex
