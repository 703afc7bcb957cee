#include "gameserver/api/games/GameMethods.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

class MainRoad : public Journey {
protected:
    void StartGameAgainstSamplePlayer()
    {
        Tap("New game");
        Tap("Find a random opponent online");
        ASSERT_TRUE(Reaches("MainView"));
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
    }

    void OpenTheGame()
    {
        CloseAchievements();
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
    }

    /// From the summary through the round, its results and its statistics, and back.
    int PlayFromSummary(int words)
    {
        Tap("PlayRound");
        const int score = PlayRound(words);
        Wait(8s);
        Tap("Tap to continue");
        Wait(4s);
        if (TopScreen() == "LevelUpView")
            Tap("Continue");
        EXPECT_TRUE(Reaches("StatsView"));
        GoBackTo("GameSummaryView");
        return score;
    }

    void GoBackTo(const QString& screen)
    {
        CloseAchievements();
        Tap("HeaderBack");
        EXPECT_TRUE(Reaches(screen));
        Wait(0.5s);
    }

    void ArriveOn(const QString& device)
    {
        SwitchToDevice(device);
        ASSERT_TRUE(Reaches("MainView"));
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
};

TEST_F(MainRoad, FromFirstLaunchToACompletedGameAndItsRematch)
{
    LaunchApp();
    RegisterByTapping("anna");
    for (int page = 0; page < 5; ++page)
        Tap("TutorialNext");
    ASSERT_TRUE(Reaches("MainView"));
    StartGameAgainstSamplePlayer();
    Wait(2s);
    Screenshot("road-home");
    OpenTheGame();

    // One word a round loses against any sample player.
    int total = 0;
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(EventuallySees("YOUR TURN", 90s)) << "round " << round;
        Wait(1s);
        Screenshot(QString("road-summary-%1").arg(round));
        total += PlayFromSummary(1);
    }
    ASSERT_TRUE(EventuallySees("YOU LOST THIS ONE", 90s));
    EXPECT_EQ(TextOf("MyTotal"), QString::number(total));
    Tap("Rematch");
    Wait(1s);
    Screenshot("road-verdict");
    EXPECT_EQ(GameMethods::GetAllGameListsFromCache().Requests.size(), 1);

    GoBackTo("MainView");
    EXPECT_TRUE(EventuallySees("COMPLETED GAMES"));
    Screenshot("road-completed");
}

TEST_F(MainRoad, TwoProfilesPlayChatAndResign)
{
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    GameMethods::SendGameInvite(backend.IdOf("anna"), 0);
    Wait(1s);

    ArriveOn("anna");
    Tap("Accept");
    OpenTheGame();
    const int annasScore = PlayFromSummary(4);
    EXPECT_TRUE(Sees("WAITING"));
    Tap("HeaderChat");
    Tap("ChatDraft");
    Type("Your turn!");
    Tap("Send");
    Wait(1s);

    ArriveOn("maya");
    OpenTheGame();
    EXPECT_EQ(TextOf("OpponentTotal"), "0");
    EXPECT_EQ(TextOf("UnreadMessages"), "1");
    Tap("HeaderChat");
    EXPECT_TRUE(EventuallySees("Your turn!"));
    GoBackTo("GameSummaryView");
    EXPECT_FALSE(Sees("UnreadMessages"));
    PlayFromSummary(2);
    EXPECT_EQ(TextOf("OpponentTotal"), QString::number(annasScore));
    Tap("ResignButton");
    Wait(0.5s);
    Tap("Resign");
    ASSERT_TRUE(Reaches("MainView"));
    Wait(1s);

    ArriveOn("anna");
    OpenTheGame();
    EXPECT_TRUE(Sees("YOU WON!") && Sees("MAYA RESIGNED"));
}

TEST_F(MainRoad, RoundPlayedWithTheBackendDownArrivesAfterARestart)
{
    LaunchAsNewPlayer("anna");
    StartGameAgainstSamplePlayer();
    OpenTheGame();
    backend.Stop();
    const int score = PlayFromSummary(3);

    RestartApp();
    backend.Start();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);

    // A new device knows only what the backend has.
    SwitchToDevice("other");
    Tap("OpenLogin");
    Tap("LoginName");
    Type("anna");
    Tap("LoginPassword");
    Type("secret");
    Tap("LoginButton");
    ASSERT_TRUE(Reaches("MainView"));
    OpenTheGame();
    EXPECT_EQ(TextOf("MyTotal"), QString::number(score));
}

} // namespace
} // namespace Vorlex
