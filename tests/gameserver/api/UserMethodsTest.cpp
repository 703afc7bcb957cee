/*
 * Follows an account through login, restart, renaming and logout, and checks what is stored, sent
 * and forgotten on the way. It also covers the progress and the inventory that the client changes
 * locally. The server's answers are scripted, so errors and late answers can be placed exactly
 * where a test needs them.
 */
#include "connector/environment/FilePersistantManager.h"
#include "connector/users/AccountRequests.h"
#include "connector/wire/Encryption.h"
#include "gameserver/api/games/GameMethods.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Vantorra {
namespace {

using namespace Testing;
using namespace TessaroConnector;

using Account = GameServerTest;

TEST_F(Account, LoginKeepsTheHashInTheCredentialStoreOnlyAndSendsItAgainAfterARestart)
{
    EXPECT_FALSE(UserMethods::CanAutologin());
    LogIn();
    Restart();

    const QString hash = Encryption::Encode("password");
    EXPECT_EQ(Desktop().credentials.Read("password"), hash);
    EXPECT_FALSE(Desktop().preferences.HasKey("password"));
    EXPECT_EQ(Desktop().preferences.GetString("username"), "YW5uYQ==");

    ASSERT_TRUE(UserMethods::CanAutologin());
    UserMethods::AutoLogin();
    Settle();
    // The password is not typed again after the restart; the stored hash goes out as it is.
    EXPECT_EQ(server.SentTo("user/login").at(0).As<RequestLogin>().user->password, hash);
    EXPECT_TRUE(UserMethods::IsLoggedIn());
}

TEST_F(Account, PreviousVersionsCredentialsAreMigrated)
{
    Desktop().legacyPreferences.settings.setValue("USERNAME", "olof");
    Desktop().legacyPreferences.settings.setValue("PASSWORD", "old-hash");

    // Asking is enough to move the old entries: the hash is in the credential store right after
    // this call, without a login.
    EXPECT_TRUE(UserMethods::CanAutologin());
    EXPECT_EQ(Desktop().credentials.Read("password"), "old-hash");
}

TEST_F(Account, AnswerWithoutAPlayerIsAnError)
{
    // A successful answer with an empty body. It must count as a failure and leave neither a
    // player nor stored credentials.
    server.Once("user/login", Reply::Ok());
    Outcome<VorlexSessionUser> outcome;
    UserMethods::LoginWithUsername("anna", "password", outcome.Receiver());
    Settle();

    EXPECT_TRUE(outcome.error);
    EXPECT_FALSE(UserMethods::Player());
    EXPECT_FALSE(UserMethods::CanAutologin());
}

TEST_F(Account, RenameChangesOnlyTheNameAndOnlyOnSuccess)
{
    account.inventory = {{.name = "Replay", .count = 1}};
    LogIn();
    const auto wish = std::make_shared<VorlexSessionUser>();
    wish->userId = kPlayerId;
    wish->username = "annika";
    // One-time answers are used up in order, so the first rename fails and the second succeeds, as
    // the expected names in the loop say.
    server.Once("user/updateUsername", Reply::ServerError("user already exists"));
    server.Once("user/updateUsername", Reply::Ok(*wish));

    for (const char* expected : {"anna", "annika"}) {
        UserMethods::UpdateUsername(wish, {});
        Settle();
        EXPECT_EQ(UserMethods::Player()->username, expected);
        // The wish has no inventory of its own. If the answer replaced the whole player, the item
        // would be lost.
        EXPECT_TRUE(UserMethods::HasInventory("Replay"));
    }
}

TEST_F(Account, LogoutLeavesNothingForTheNextPlayer)
{
    LogIn();
    FilePersistantManager::SetSoundOff();
    // Keeps the requests below unanswered, so that the logout meets them while they are still
    // under way.
    server.HoldAnswers();
    GameMethods::MarkChatRead(1);
    GameMethods::RequestRandomOpponent(0);
    Step();

    UserMethods::Logout();
    EXPECT_FALSE(UserMethods::Player() || UserMethods::CanAutologin());
    EXPECT_TRUE(FilePersistantManager::IsSoundOn());

    // The late answers arrive now, after the logout. Clearing the record afterwards leaves only
    // what the next player causes.
    server.ReleaseAnswers();
    server.ForgetSent();
    account.userId = 78;
    UserMethods::LoginWithUsername("maya", "password", {});
    Settle();
    EXPECT_TRUE(server.SentTo("game/common/createGame").empty());
    EXPECT_TRUE(GameMethods::GetAllGameListsFromCache().Requests.empty());
}

TEST_F(Account, LevelRisesPastItsMaximumButNeverAboveTheLast)
{
    LogIn();
    // The steps test both edges: 100 is still level 1 and 101 is level 2. 1101 lies far beyond the
    // 450 that end level 3, yet the level stays at 3.
    for (const auto& [experience, level] : {std::pair{100, 1}, {1, 2}, {1000, 3}, {1000, 3}}) {
        UserMethods::AddExperienceLocally(experience);
        EXPECT_EQ(UserMethods::GetCurrentLevelNumber(), level);
    }
    EXPECT_FALSE(UserMethods::WillLevelUp(1));
}

TEST_F(Account, BoughtWidgetsFillTheSlotsAndConsumablesAreNotKept)
{
    LogIn();
    // Three widgets compete for two slots, so the first one, WidgetWordCount, has to give way.
    for (const char* name : {"ChipsPack3", "WidgetWordCount", "WidgetGhostScore", "WidgetSpeedometer1"}) {
        CommerceProduct product;
        product.name = name;
        UserMethods::AddLocallyToInventory(product);
    }

    EXPECT_FALSE(UserMethods::HasInventory("ChipsPack3"));
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetSpeedometer1");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot2(), "WidgetGhostScore");
}

} // namespace
} // namespace Vantorra
