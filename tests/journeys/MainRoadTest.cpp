#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "backend/games/Referee.h"
#include "backend/samples/SampleRound.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "home/summary/RoundController.h"
#include "platform/engine/controls/Bar.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;
using Vantorra::GameRound;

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
        EXPECT_TRUE(GoOnToStatistics());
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

    /// Has the backend play the player's turn of that round, with words found on its board, as another device would.
    void PlayElsewhere(qint64 gameId, Backend::UserId player, int round)
    {
        backend.Transact([&](Backend::World& world) {
            auto game = Backend::Games::Find(world, gameId).value();
            const auto words =
                world.boards.Solve(game.language, Backend::Games::BoardsOf(world, gameId).value().at(round));
            Backend::Referee::Play(world, game, player, round,
                                   Backend::PlaySampleRound(words, 1, Backend::PlayedRound::kLength, world.random));
        });
    }

    /// Whether the backend has the player's turn of that round of the game, and the opponent's.
    std::array<bool, 2> TurnsDone(qint64 gameId, Backend::UserId player, int round)
    {
        std::array<bool, 2> done{};
        backend.Transact([&](Backend::World& world) {
            const auto game = Backend::Games::Find(world, gameId);
            const int seat = game->SeatOf(player);
            done = {game->turns[round][seat].done, game->turns[round][1 - seat].done};
        });
        return done;
    }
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
    EXPECT_EQ(TextOf("MyTotal"), Framewell::LocalizationManager::Integer(total));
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
    Screenshot("summary-unread");
    Tap("HeaderChat");
    EXPECT_TRUE(EventuallySees("Your turn!"));
    GoBackTo("GameSummaryView");
    EXPECT_FALSE(Sees("UnreadMessages"));
    PlayFromSummary(2);
    EXPECT_EQ(TextOf("OpponentTotal"), Framewell::LocalizationManager::Integer(annasScore));
    Tap("ResignButton");
    Wait(0.5s);
    Tap("Resign");
    ASSERT_TRUE(Reaches("MainView"));
    Wait(1s);

    ArriveOn("anna");
    OpenTheGame();
    EXPECT_TRUE(Sees("YOU WON!") && Sees("MAYA RESIGNED"));
}

TEST_F(MainRoad, AnOpenSummaryAndARoundsStatisticsShowTheTurnsPlayedOnTheOtherDevice)
{
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    GameMethods::SendGameInvite(backend.IdOf("anna"), 0);
    Wait(1s);
    ArriveOn("anna");
    const Backend::UserId anna = backend.IdOf("anna");
    const Backend::UserId maya = backend.IdOf("maya");
    Tap("Accept");
    ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
    const qint64 gameId = GameMethods::GetAllGameListsFromCache().Games.front()->id;
    OpenTheGame();
    ASSERT_TRUE(EventuallySees("YOUR TURN"));

    // Maya's first round comes to the statistics of anna's, which wait for it, with the push of her turn.
    Tap("PlayRound");
    PlayRound(2);
    EXPECT_TRUE(GoOnToStatistics());
    ASSERT_TRUE(Sees("WAITING"));
    PlayElsewhere(gameId, maya, 0);
    EXPECT_TRUE(Eventually([&] { return !Sees("WAITING"); }, 5s));
    GoBackTo("GameSummaryView");

    // Her second one comes to the summary that waits for it in the same way.
    PlayFromSummary(2);
    ASSERT_TRUE(Sees("WAITING"));
    Wait(3s);
    PlayElsewhere(gameId, maya, 1);
    EXPECT_TRUE(Eventually([&] { return !Sees("WAITING"); }, 5s));

    // Her last one, played while anna plays hers, shows in the statistics of anna's round.
    Tap("PlayRound");
    ASSERT_TRUE(Reaches("GameView"));
    PlayElsewhere(gameId, maya, 2);
    PlayRound(2);
    EXPECT_TRUE(GoOnToStatistics());
    EXPECT_TRUE(Eventually([&] { return !Sees("WAITING"); }, 5s));
    Screenshot("stats-turn-played-elsewhere");
    EXPECT_TRUE(TurnsDone(gameId, anna, 2)[1]);
    GoBackTo("GameSummaryView");
    EXPECT_TRUE(Sees("YOU WON!") || Sees("YOU LOST!") || Sees("IT'S A DRAW"));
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
    EXPECT_EQ(TextOf("MyTotal"), Framewell::LocalizationManager::Integer(score));
}

TEST_F(MainRoad, RoundsPlayedOfflineOnEitherSideOfARestartArriveInTheirOrder)
{
    LaunchAsNewPlayer("anna");
    StartGameAgainstSamplePlayer();
    OpenTheGame();
    ASSERT_TRUE(EventuallySees("YOUR TURN", 90s));
    PlayFromSummary(1);
    const qint64 gameId = GameMethods::GetAllGameListsFromCache().Games.front()->id;
    const Backend::UserId anna = backend.IdOf("anna");
    const auto turns = [&](int round) { return TurnsDone(gameId, anna, round); };
    // The sample player takes its turn of the second round too, so that anna has two rounds in a row.
    for (int hour = 0; hour < 48 && !turns(1)[1]; ++hour)
        SkipTime(1h);
    ASSERT_TRUE(turns(1)[1]);
    GoBackTo("MainView");
    OpenTheGame();
    ASSERT_TRUE(EventuallySees("YOUR TURN", 90s));

    // The first round waits in the store through the restart; the next one, played before the new launch has logged
    // in, waits for the login. Sent before the first, it would be refused, and lost.
    backend.Stop();
    PlayFromSummary(1);
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    OpenTheGame();
    PlayFromSummary(1);
    backend.Start();
    Wait(30s);
    EXPECT_TRUE(turns(1)[0]) << "the round before the restart";
    EXPECT_TRUE(turns(2)[0]) << "the round after it";
}

TEST_F(MainRoad, AnotherAccountLoggingInWithoutALogoutGetsNoneOfTheLastOnesGamesAndLeavesTheirRoundsStored)
{
    LaunchAsNewPlayer("anna");
    StartGameAgainstSamplePlayer();
    OpenTheGame();
    ASSERT_TRUE(EventuallySees("YOUR TURN", 90s));
    backend.Stop();
    PlayFromSummary(1);
    const qint64 annasGame = GameMethods::GetAllGameListsFromCache().Games.front()->id;

    // The login at the next launch fails, which leaves anna's data and her stored round where they are.
    RestartApp();
    backend.Start();
    backend.InjectFault(Backend::TestBackend::Fault::Fail, 1, "user/login");
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(Eventually([&] { return backend.FaultsMet() == 1; }));
    ASSERT_FALSE(Vantorra::UserMethods::IsLoggedIn());
    std::optional<std::size_t> gamesSeen;
    Vantorra::UserMethods::RegisterUser(
        "maya", "secret", std::nullopt,
        Vantorra::UserMethods::PlayerReceiver::Unowned([&](const auto& player, const auto&) {
            if (player)
                gamesSeen = GameMethods::GetAllGameListsFromCache().Games.size();
        }));
    ASSERT_TRUE(Eventually([&] { return gamesSeen.has_value(); }));
    EXPECT_EQ(*gamesSeen, 0);
    Wait(30s);
    EXPECT_TRUE(GameMethods::GetAllGameListsFromCache().Games.empty());

    // Anna's round went nowhere under maya's login, and goes out at anna's.
    const Backend::UserId anna = backend.IdOf("anna");
    EXPECT_FALSE(TurnsDone(annasGame, anna, 0)[0]);
    Vantorra::UserMethods::LoginWithUsername("anna", "secret", {});
    Wait(30s);
    EXPECT_TRUE(TurnsDone(annasGame, anna, 0)[0]);
}

TEST_F(MainRoad, SummaryRowsFollowTheirRoundsAndOnlyAFinishedGameAtThreeHundredToNilIsResigned)
{
    LaunchAsNewPlayer("anna");
    const auto round = [](bool meDone, int myScore, bool opponentDone, int opponentScore) {
        auto played = std::make_shared<GameRound>();
        played->player1Done = meDone;
        played->player1Score = myScore;
        played->player2Done = opponentDone;
        played->player2Score = opponentScore;
        played->player1Moves = "301232456"; // two words
        played->player2Moves = "30123";     // one
        return played;
    };
    auto game = std::make_shared<Vantorra::Game>();
    game->id = 4711;
    game->player1User = Vantorra::VorlexUser::LikenessOf(*Vantorra::UserMethods::Player());
    game->player2User = Vantorra::VorlexUser::WithId(987654);
    game->player2User->username = "maya";
    game->rounds = {round(true, 100, true, 0), round(true, 200, false, 0), round(false, 0, false, 0)};
    for (int index = 0; index < 3; ++index)
        game->rounds[index]->round = index;
    game->round = 1;
    game->player1Score = 300;
    game->state = Vantorra::GameState::RUNNING;
    game->UpdateRounds();

    const auto barOf = [&](const QString& row) {
        const auto* controller = Find(row)->property("controller").value<RoundController*>();
        return controller->property("scoreBar").value<Engine::Bar*>()->FillAmount();
    };

    // Still running at 300 to 0: the rounds, both totals and the play button show as in any running game.
    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    Wait(1.5s);
    EXPECT_DOUBLE_EQ(barOf("RoundRow1"), 0.9);
    // The opponent scored nothing in the first round, whatever their moves say; their second round stays hidden.
    EXPECT_TRUE(Sees("100") && Sees("0 words") && Sees("200") && Sees("WAITING"));
    EXPECT_FALSE(Sees("1 words") || Sees("HIDDEN") || Sees("YOUR TURN"));
    EXPECT_DOUBLE_EQ(barOf("RoundRow2"), 0.25);
    EXPECT_TRUE(Sees("MyTotal") && Sees("OpponentTotal") && Sees("TOTAL") && Sees("PlayRound"));
    Screenshot("summary-running-300");
    GoBackTo("MainView");

    // Seen for the first time: a longer id with the same digits does not count, and the oldest of a hundred goes.
    QStringList seen;
    for (int id = 1; id < 100; ++id)
        seen.append(QString::number(id));
    seen.append("14711");
    Platform::Preferences::Get().SetString("playedGamesIDs", seen.join('_'));
    game->state = Vantorra::GameState::FINISHED;
    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    Wait(1.5s);
    EXPECT_TRUE(Sees("MAYA RESIGNED") && Sees("YOU WON!"));
    EXPECT_FALSE(Sees("MyTotal") || Sees("OpponentTotal") || Sees("100") || Sees("WAITING"));
    EXPECT_TRUE(Sees("RematchButton"));
    Screenshot("summary-resigned");
    seen.removeFirst();
    seen.append("4711");
    EXPECT_EQ(Platform::Preferences::Get().GetString("playedGamesIDs"), seen.join('_'));
}

TEST_F(MainRoad, ATurkishRowCountsItsWordsInTurkishSmallLetters)
{
    deviceSettings.profile.locale = "tr_TR";
    RestartRun();
    LaunchAsNewPlayer("anna");
    auto game = std::make_shared<Vantorra::Game>();
    game->player1User = Vantorra::VorlexUser::LikenessOf(*Vantorra::UserMethods::Player());
    game->player2User = Vantorra::VorlexUser::WithId(987654);
    game->player2User->username = "maya";
    for (int index = 0; index < 3; ++index) {
        game->rounds.push_back(std::make_shared<GameRound>());
        game->rounds[index]->round = index;
    }
    game->rounds[0]->player1Done = true;
    game->rounds[0]->player1Score = 120;
    game->rounds[0]->player1Moves = QString("30123").repeated(12);
    game->state = Vantorra::GameState::RUNNING;
    game->UpdateRounds();

    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    // "12 KELİME" in small letters by any other rules keeps the dot of its İ as a mark of its own: "12 keli̇me".
    EXPECT_TRUE(Sees("12 kelime")) << TextsInView().join(" | ").toStdString();
    Screenshot("summary-turkish");
}

} // namespace
} // namespace Vorlex
