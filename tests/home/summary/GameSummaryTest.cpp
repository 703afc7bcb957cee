/*
 * Opens the summary of games built in memory and checks its header and the room it gives to a long
 * name. The games never pass through matchmaking: player 1 is made from the logged-in player and
 * player 2 from a fixed id. Preferences that mark the game ids as played are written before the
 * first summary opens.
 */
#include "gameserver/api/users/UserMethods.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/engine/controls/Label.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TextFit.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameState;

using GameSummary = Journey;

TEST_F(GameSummary, HeaderGivesTheVerdictClearsItForARunningGameAndKeepsItOtherwise)
{
    LaunchAsNewPlayer("anna");
    // Seen before, so that no rematch offer covers the header.
    Platform::Preferences::Get().SetString("playedGamesIDs", "1_2_3_4_5");
    const auto game = std::make_shared<Vantorra::Game>();
    game->player1User = Vantorra::VorlexUser::LikenessOf(*Vantorra::UserMethods::Player());
    game->player2User = Vantorra::VorlexUser::WithId(987654);
    game->player2User->username = "maya";

    struct Case {
        GameState state;
        qint64 myScore;
        qint64 opponentScore;
        QString title; ///< Empty where the header shows its logo.
    };
    // The order matters, since each case starts from the header the one before it left. The
    // running game follows a win and has to clear it; the request follows a loss and keeps "YOU
    // LOST!", although its score of 0 to 0 would be a draw.
    const std::vector<Case> cases{
        {GameState::FINISHED, 120, 80, "YOU WON!"},   {GameState::RUNNING, 40, 10, ""},
        {GameState::FINISHED, 50, 90, "YOU LOST!"},   {GameState::REQUEST, 0, 0, "YOU LOST!"},
        {GameState::FINISHED, 60, 60, "IT'S A DRAW"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        // Gives ids 1 to 5, the ones listed as played above.
        game->id = qint64(index) + 1;
        game->state = c.state;
        game->player1Score = c.myScore;
        game->player2Score = c.opponentScore;
        ClassicGameSummaryController::Open(game);
        ASSERT_TRUE(Reaches("GameSummaryView"));
        const auto* title = Find<Engine::Label>("HeaderTitle");
        // An inactive title label may still hold an old text, so it counts as empty.
        EXPECT_EQ(Engine::IsActive(title) ? title->Text() : QString(), c.title) << "case " << index;
        EXPECT_EQ(Sees("HeaderLogo"), c.title.isEmpty()) << "case " << index;
        // An achievement on top would cover the back button.
        CloseAchievements();
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches("MainView"));
    }
}

// A name as long as many a real one is written whole where the screen has the room for it.
TEST_F(GameSummary, ATabletShowsALongNameWhole)
{
    // Set before the run restarts and the app launches, so that the app starts up as a tablet.
    deviceSettings.profile = Platform::DeviceProfile::Tablet();
    RestartRun();
    LaunchAsNewPlayer("anna");
    Platform::Preferences::Get().SetString("playedGamesIDs", "1");
    const auto game = std::make_shared<Vantorra::Game>();
    game->id = 1;
    game->state = GameState::RUNNING;
    game->player1User = Vantorra::VorlexUser::LikenessOf(*Vantorra::UserMethods::Player());
    game->player2User = Vantorra::VorlexUser::WithId(987654);
    game->player2User->username = "João Conceição";
    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    CloseAchievements();
    Screenshot("summary-long-name-tablet");
    // Holds the texts that do not fit; joined, they form the failure message.
    const QStringList misfits = TextMisfits(Find("OpponentPlayer"));
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
}

} // namespace
} // namespace Vorlex
