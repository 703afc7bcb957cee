#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "home/summary/TeamGameSummaryController.h"
#include "platform/engine/scene/Transform.h"
#include "teams/games/ChooseOpponentController.h"
#include "teams/games/TeamGameWonPopup.h"
#include "teams/team/TeamInviteFriendsController.h"
#include "teams/team/TeamJoinViewController.h"
#include "tests/journeys/Journey.h"

#include "backend/teams/Invitations.h"
#include "backend/teams/Teams.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Backend::Currency;
using Backend::UserId;
using TessaroConnector::FilePersistantManager;
using Vantorra::CommerceMethods;
using Vantorra::GameConfigurationMethods;
using Vantorra::GameFeature;
using Vantorra::TeamplayHelper;
using Vantorra::TeamplayMethods;

class TeamRoad : public Journey {
protected:
    /// A player far enough on for team play, at home.
    void ArriveUnlocked()
    {
        LaunchAsNewPlayer("anna");
        backend.SetLevel(backend.IdOf("anna"), 10);
        backend.Credit(backend.IdOf("anna"), {Currency::Chips, 50});
        backend.Credit(backend.IdOf("anna"), {Currency::Ink, 20});
        RestartApp();
        ASSERT_TRUE(Reaches("MainView"));
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }

    /// From the home screen through the introduction to the list of open teams.
    void OpenTeamFinder()
    {
        ASSERT_TRUE(EventuallySees("Team play", 90s));
        Wait(1s);
        Tap("Team play");
        ASSERT_TRUE(Reaches("TeamTutorialView"));
        Tap("JoinTeamIntro");
        ASSERT_TRUE(Reaches("TeamJoinView"));
    }

    [[nodiscard]] QList<QQuickItem*> TeamRows()
    {
        QList<QQuickItem*> rows;
        for (auto* cell : Find<QQuickItem>("TeamJoinView")->findChildren<TeamCellController*>())
            rows.push_back(cell->Item());
        return rows;
    }

    /// Through the creation screen, to the new team's hub and back home.
    void CreateTeam()
    {
        OpenTeamFinder();
        Tap("CreateTeamRow");
        ASSERT_TRUE(Reaches("TeamCreateView"));
        Tap("TeamNameField");
        Type("NO");
        Tap("SaveTeam");
        ASSERT_TRUE(EventuallySees("Name too short"));
        Tap("OK");
        Tap("TeamNameField");
        Type(" Owls");
        Tap("TeamDescriptionField");
        Type("We hoot at midnight");
        Tap("TeamShirt");
        ASSERT_TRUE(Reaches("TeamSelectShirtView"));
        Tap(Find<QQuickItem>("TeamSelectShirtView")->findChildren<Engine::Button*>().at(9));
        ASSERT_TRUE(Reaches("TeamCreateView"));
        Wait(0.5s);
        Screenshot("team-create");
        Tap("SaveTeam");
        ASSERT_TRUE(Reaches("TeamView"));
        ASSERT_TRUE(TeamplayHelper::IsTeamCaptain());
        EXPECT_EQ(TeamplayMethods::team()->name, "NO Owls");
        EXPECT_EQ(TeamplayMethods::team()->icon, 1010);
        ASSERT_TRUE(Eventually([] { return TeamplayMethods::teamLeague() != nullptr; }));
        Wait(0.5s);
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches("MainView"));
    }

    void OpenHub()
    {
        ASSERT_TRUE(EventuallySees("NO Owls", 90s));
        Wait(1s);
        Tap("NO Owls");
        ASSERT_TRUE(Reaches("TeamView"));
    }

    /// The seconds on the round's clock.
    int Clock()
    {
        const auto* label = Find<QQuickItem>("HeaderTime")->property("label").value<QObject*>();
        const QStringList parts = label->property("text").toString().split(':');
        return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
    }

    /// From the summary through the round and the screens after it, and back; `clock` gets the round's length.
    void PlayTeamRound(int words, int* clock = nullptr)
    {
        Tap("PlayTeamRound");
        ASSERT_TRUE(Reaches("GameView"));
        if (clock)
            *clock = Clock();
        // The strip over the board names both sides of the team game.
        const auto game = TeamplayMethods::TeamGame();
        ASSERT_TRUE(game && game->player1User && game->player2User);
        EXPECT_TRUE(Sees("TeamStripPlayer1"));
        EXPECT_EQ(TextOf("TeamStripPlayer1"), game->player1User->username.value_or(QString()));
        EXPECT_EQ(TextOf("TeamStripPlayer2"), game->player2User->username.value_or(QString()));
        Screenshot("team-round");
        PlayRound(words);
        ASSERT_TRUE(GoOnToStatistics());
        CloseAchievements();
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    }

    /// A new captain at the hub of the team "NO Owls".
    void ArriveAsCaptain()
    {
        ArriveUnlocked();
        CreateTeam();
        OpenHub();
        Wait(1s);
    }

    /// From the hub's free slot through the menu to the list of that kind.
    void OpenInviteList(const QString& kind = "InviteVorlexFriends")
    {
        Tap("INVITE");
        ASSERT_TRUE(Reaches("TeamInviteView"));
        Wait(0.5s);
        Screenshot("team-invite-menu");
        Tap(kind);
        ASSERT_TRUE(Reaches("TeamInviteFriendsView"));
        if (kind == "InviteVorlexFriends") {
            ASSERT_TRUE(Eventually([] { return !TeamInviteFriendsController::Get().Rows().empty(); }));
        }
        Wait(0.5s);
    }

    /// Taps the Invite of maya's row and agrees.
    void InviteMaya()
    {
        Tap("PersonAction");
        ASSERT_TRUE(EventuallySees("Invite maya to your team?"));
        Screenshot("team-invite-confirm");
        Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    }

    static std::vector<TeamInviteFriendsController::CellType> InviteRows()
    {
        std::vector<TeamInviteFriendsController::CellType> kinds;
        for (const auto& row : TeamInviteFriendsController::Get().Rows())
            kinds.push_back(row.cellType);
        return kinds;
    }

    /// On maya's device, from home through her friends to anna's profile.
    void OpenAnnasProfileAsMaya()
    {
        SwitchToDevice("maya");
        ASSERT_TRUE(Reaches("MainView"));
        Tap("New game");
        ASSERT_TRUE(Reaches("NewGameView"));
        Tap("Vorlex friends");
        ASSERT_TRUE(Reaches("VorlexFriendsView"));
        Wait(1s);
        Tap("SearchField");
        Type("anna");
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(EventuallySees("anna"));
        Tap("anna");
        ASSERT_TRUE(Reaches("PlayerDetailView"));
        Wait(1s);
    }

    /// The booster popup points at its button from above, and leaves the buttons and Play in view.
    void ExpectPopupBeside(const QString& button)
    {
        const auto* target = Find(button);
        const auto* arrow = Find("BoosterPopupArrow");
        const qreal aim = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).x();
        const qreal left = target->mapToScene(QPointF(0, 0)).x();
        EXPECT_GT(aim, left) << button.toStdString();
        EXPECT_LT(aim, left + target->width()) << button.toStdString();
        const QRectF tip = arrow->mapRectToScene(arrow->boundingRect());
        EXPECT_LE(tip.bottom(), target->mapToScene(QPointF(0, 0)).y()) << button.toStdString();
        EXPECT_LE(tip.bottom(), Find("PlayTeamRound")->mapToScene(QPointF(0, 0)).y()) << button.toStdString();
    }

    qint64 BackendChips() { return backend.Balance(backend.IdOf("anna"), Currency::Chips); }
    qint64 Coins() { return backend.Balance(backend.IdOf("anna"), Currency::Coins); }
};

TEST_F(TeamRoad, TheHubShowsTheTeamItsCaptainAndTheFreeSlots)
{
    ArriveUnlocked();
    CreateTeam();
    OpenHub();
    EXPECT_EQ(TextOf("MemberName"), "anna");
    EXPECT_TRUE(EventuallySees("INVITE"));
    EXPECT_TRUE(EventuallySees("Day 1/7"));
    EXPECT_EQ(TextOf("PlayerMatches"), "0 matches");
    EXPECT_EQ(TextOf("TeamPlay"), "Play");
    Wait(1s);
    Screenshot("team-hub");

    // The league tab, and back to the team whenever the hub shows again.
    Tap("LEAGUE");
    Wait(0.5s);
    const auto& teams = TeamplayMethods::teamLeague()->teams;
    const auto other = teams[0]->name == "NO Owls" ? teams[1] : teams[0];
    // In the game's own capitals, which take the accents off Greek as QString's do not.
    Tap(Framewell::LocalizationManager::ToUpper(other->name));
    ASSERT_TRUE(Reaches("TeamInfoView"));
    EXPECT_FALSE(Sees("JoinTeam"));
    EXPECT_TRUE(EventuallySees("VACANT") || other->members.size() >= 6);
    Wait(1s);
    Screenshot("team-popup");
    Tap("CloseTeamInfo");
    ASSERT_TRUE(Reaches("TeamView"));
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    Wait(0.5s);
    Tap("NO Owls");
    ASSERT_TRUE(Reaches("TeamView"));
    EXPECT_TRUE(Find<QQuickItem>("TeamName")->isVisible());

    // A name that another team has is refused, and the loaded team keeps its own.
    const QString taken = TeamplayMethods::teamLeague()->teams[0]->name == "NO Owls"
        ? TeamplayMethods::teamLeague()->teams[1]->name
        : TeamplayMethods::teamLeague()->teams[0]->name;
    Tap("TeamSettingsButton");
    ASSERT_TRUE(Reaches("TeamSettingsView"));
    Tap("EditTeam");
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Find<Engine::InputField>("TeamNameField")->SetText(taken);
    Tap("SaveTeam");
    ASSERT_TRUE(EventuallySees("Name taken", 30s));
    EXPECT_EQ(TeamplayMethods::team()->name, "NO Owls");
    Tap("OK");
    Wait(0.5s);
    Tap("CloseTeamCreate");
    ASSERT_TRUE(EventuallySees("Unsaved changes"));
    Tap("Cancel");
    ASSERT_TRUE(Reaches("TeamSettingsView"));
    EXPECT_EQ(TeamplayMethods::team()->name, "NO Owls");

    // Seven taps step through the pages, and the eighth closes them.
    Tap("TeamTutorial");
    ASSERT_TRUE(Reaches("TeamStaticTutorialView"));
    for (int page = 0; page < 7; ++page) {
        Tap("TeamTutorialNext");
        Wait(0.5s);
    }
    Screenshot("team-tutorial");
    Tap("TeamTutorialNext");
    ASSERT_TRUE(Reaches("TeamSettingsView"));

    // Leaving goes home at once.
    Tap("LeaveTeam");
    ASSERT_TRUE(EventuallySees("Leave the team?"));
    Tap("Leave");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_FALSE(TeamplayHelper::IsInTeam());
}

TEST_F(TeamRoad, ASummaryWithoutItsTeamGameTakesTapsOnItsRowsAndPlayWithoutEffect)
{
    ArriveUnlocked();
    Vorlex::TeamGameSummaryController::Open();
    ASSERT_TRUE(Reaches("TeamplayBoostersTutorialPopup"));
    Tap("BoostersTutorialNext");
    Tap("BoostersTutorialNext");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    for (const char* control : {"RoundRow1", "RoundRow2", "RoundRow3", "PlayTeamRound"}) {
        Tap(control);
        Wait(1s);
        EXPECT_EQ(TopScreen(), "TeamGameSummaryView") << control;
    }
}

TEST_F(TeamRoad, WinningABetPaysThePlayersShareOnceAndTheWalletsAgree)
{
    ArriveUnlocked();
    CreateTeam();
    OpenHub();
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("OpponentName"));
    Wait(2s);
    Screenshot("team-lobby");
    const qint64 before = CommerceMethods::AvailableChips();
    ASSERT_GE(before, 10);
    EXPECT_THAT(TextOf("WinPrompt").toStdString(), testing::StartsWith("You win "));

    Tap("AcceptTeamGame");
    // The boosters' tutorial opens on the first showing of the summary only.
    ASSERT_TRUE(Reaches("TeamplayBoostersTutorialPopup"));
    Wait(1s);
    Screenshot("team-boosters-tutorial");
    Tap("BoostersTutorialNext");
    Tap("BoostersTutorialNext");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    EXPECT_EQ(CommerceMethods::AvailableChips(), before - 10);
    ASSERT_TRUE(Eventually([&] { return BackendChips() == before - 10; }));
    Wait(1s);
    EXPECT_FALSE(Sees("TeamHelpBoosterButton"));
    Screenshot("team-summary");

    // The time booster bought with ink lengthens the next round only, and is used up by it.
    const qint64 ink = backend.Balance(backend.IdOf("anna"), Currency::Ink);
    ASSERT_GE(ink, 20);
    Tap("TimeBoosterButton");
    Wait(1s);
    Screenshot("team-summary-booster-popup");
    ExpectPopupBeside("TimeBoosterButton");
    Tap("BoosterPay");
    ASSERT_TRUE(Eventually([] { return FilePersistantManager::IsBoosterActivated("TeamPlayBoostExtraTime"); }));
    ASSERT_TRUE(Eventually([&] { return backend.Balance(backend.IdOf("anna"), Currency::Ink) == ink - 20; }));
    int boosted = 0;
    int plain = 0;
    PlayTeamRound(25, &boosted);
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TeamPlayBoostExtraTime"));
    EXPECT_FALSE(Sees("TeamHelpBoosterButton"));
    PlayTeamRound(25, &plain);
    EXPECT_NEAR(boosted - plain, 20, 1);
    EXPECT_TRUE(Sees("TeamHelpBoosterButton"));
    Screenshot("team-summary-last-round");

    // Alone in the team, the team-help button also explains that there is nobody to help.
    Tap("TeamHelpBoosterButton");
    ASSERT_TRUE(EventuallySees("NOBODY TO HELP YET"));
    Wait(1s);
    Screenshot("team-summary-no-teammates");
    Tap("OK");
    ASSERT_TRUE(Eventually([&] { return !Sees("NOBODY TO HELP YET"); }));
    ExpectPopupBeside("TeamHelpBoosterButton");
    Screenshot("team-summary-team-help-popup");
    // A tap beside the panel closes it.
    Tap("RoundRow1");
    ASSERT_TRUE(Eventually([&] { return !Sees("BoosterPay"); }));
    PlayTeamRound(25);
    const auto game = TeamplayMethods::TeamGame();
    ASSERT_TRUE(game && game->IsFinished());
    ASSERT_TRUE(game->DidPlayerWin()) << game->MyScore() << " to " << game->OpponentScore();
    ASSERT_TRUE(Reaches("TeamGameWonPopup"));
    Wait(5s);
    Screenshot("team-result");
    Tap("ClaimWinnings");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    const TeamWinnings split = TeamWinnings::For(10, game->odds);
    EXPECT_EQ(CommerceMethods::AvailableChips(), before - 10 + split.player);
    EXPECT_EQ(CommerceMethods::AvailableChips(), BackendChips());

    // Coming back to the finished game shows the result again, and pays nothing more.
    Tap("ContinueTeamGame");
    ASSERT_TRUE(Reaches("TeamView"));
    Vorlex::TeamGameSummaryController::Open();
    ASSERT_TRUE(Reaches("TeamGameWonPopup"));
    Wait(5s);
    Tap("CloseWin");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    EXPECT_EQ(CommerceMethods::AvailableChips(), BackendChips());

    // A week on, the league has ended; the team finishes last of the ten, and still has a reward to claim.
    SkipTime(7 * 24h);
    RestartApp();
    if (EventuallySees("Later", 5s))
        Tap("Later");
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(Eventually([] { return TeamplayHelper::CanClaimReward(); }, 90s));
    ASSERT_TRUE(EventuallySees("Team play", 30s));
    Wait(1s);
    Tap("Team play");
    ASSERT_TRUE(Reaches("TeamRewardPopup"));
    EXPECT_EQ(
        TextOf("RewardPlace"),
        QString::number(TeamplayHelper::GetMyTeamFromList(TeamplayMethods::archivedLeague()->teams)->stats->position));
    Wait(1s);
    Screenshot("team-league-reward");
    Tap("RewardContinue");
    Wait(1s);
    Screenshot("team-league-claim");
    const qint64 coins = CommerceMethods::AvailableCoins();
    const int reward = TeamplayHelper::GetRewardAmount();
    EXPECT_EQ(TextOf("RewardCoins"), Framewell::LocalizationManager::Integer(reward));
    Tap("ClaimLeagueReward");
    ASSERT_TRUE(Reaches("TeamView"));
    EXPECT_EQ(CommerceMethods::AvailableCoins(), coins + reward);
    ASSERT_TRUE(Eventually([&] { return CommerceMethods::AvailableCoins() == Coins(); }, 30s))
        << CommerceMethods::AvailableCoins() << " on screen, " << Coins() << " on the server";
    Tap("LEAGUE");
    Wait(1s);
    Screenshot("team-league-table");
    EXPECT_EQ(TextOf("LeagueTitle"), "ROOKIE LEAGUE");
}

TEST_F(TeamRoad, ARoundKilledWhileItRunsGoesOnAfterTheRestartAndIsPlayedOnce)
{
    ArriveUnlocked();
    CreateTeam();
    OpenHub();
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("OpponentName"));
    Tap("AcceptTeamGame");
    ASSERT_TRUE(Reaches("TeamplayBoostersTutorialPopup"));
    Tap("BoostersTutorialNext");
    Tap("BoostersTutorialNext");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    Tap("PlayTeamRound");
    ASSERT_TRUE(Reaches("GameView"));
    Wait(2s);
    TraceWords(3);
    Wait(10s);
    const int score = GameResultData::Instance()->totalScore;
    const int clock = Clock();

    RestartApp();
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_TRUE(AbstractGameController::isTeamPlayMode());
    EXPECT_EQ(GameResultData::Instance()->totalScore, score);
    EXPECT_NEAR(Clock(), clock, 1);
    EXPECT_TRUE(Sees("TeamStripPlayer1"));
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    const auto game = TeamplayMethods::TeamGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->round, 1);
    EXPECT_EQ(game->rounds[0]->player1Score, score);
}

TEST_F(TeamRoad, AFailedListOrSearchEndsTheLoadingAndOnlyTheLatestAnswerFillsTheList)
{
    ArriveUnlocked();
    using Backend::TestBackend;
    backend.InjectFault(TestBackend::Fault::Fail, 1, "team/listAvailableTeams");
    OpenTeamFinder();

    // The first list fails: the loading row goes, the error shows, and creating is still offered.
    ASSERT_TRUE(EventuallySees("Connection error", 30s));
    Tap("OK");
    Wait(1s);
    EXPECT_FALSE(Sees("Looking for teams…"));
    EXPECT_TRUE(TeamRows().isEmpty());
    EXPECT_TRUE(Sees("CreateTeamRow"));

    // A list that arrives keeps its rows through a failed search.
    Tap("FindTeam");
    ASSERT_TRUE(Eventually([&] { return !TeamRows().isEmpty(); }, 30s));
    const auto listed = TeamRows().size();
    const QString name = TeamRows().last()->findChild<QQuickItem*>("TeamJoinRowName")->property("text").toString();
    backend.InjectFault(TestBackend::Fault::Fail, 1, "team/findTeam");
    Find<Engine::InputField>("TeamSearchField")->SetText(name);
    Tap("FindTeam");
    ASSERT_TRUE(EventuallySees("Connection error", 30s));
    Tap("OK");
    Wait(1s);
    EXPECT_FALSE(Sees("Looking for teams…"));
    EXPECT_EQ(TeamRows().size(), listed);

    // A slow list is overtaken by the search that follows it: while the search is on its way, the list's answer
    // has come and gone unseen; then only the search's one team shows.
    backend.SetSlowness(5s);
    backend.InjectFault(TestBackend::Fault::Slow, 1, "team/listAvailableTeams");
    backend.InjectFault(TestBackend::Fault::Slow, 1, "team/findTeam");
    Find<Engine::InputField>("TeamSearchField")->SetText(QString());
    Tap("FindTeam");
    Find<Engine::InputField>("TeamSearchField")->SetText(name);
    Tap("FindTeam");
    ASSERT_TRUE(Eventually([&] { return backend.FaultsMet() == 4 && backend.IsHoldingAnswer(); }, 10s));
    EXPECT_TRUE(TeamRows().isEmpty()) << "the older list filled the rows";
    EXPECT_TRUE(Sees("Looking for teams…"));
    ASSERT_TRUE(Eventually([&] { return TeamRows().size() == 1; }, 30s));
    EXPECT_EQ(TeamRows().first()->findChild<QQuickItem*>("TeamJoinRowName")->property("text").toString(), name);
    Wait(5s);
    EXPECT_EQ(TeamRows().size(), 1);
}

TEST_F(TeamRoad, TheLobbyBetsOnlyWhatThePlayerHasAndPlaysTheCardLeftOnTop)
{
    ArriveAsCaptain();
    const auto cardName = [this](int card) {
        return Find(QString("OpponentCard%1").arg(card))->findChild<QQuickItem*>("OpponentName")->property("text");
    };
    const auto playable = [this] { return Find("AcceptTeamGame")->property("interactable").toBool(); };

    // With 15 chips the first bet is chosen, and a bet above them offers chips instead of becoming the bet.
    const qint64 chips = BackendChips();
    backend.Credit(backend.IdOf("anna"), {Currency::Chips, 15 - chips});
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    OpenHub();
    ASSERT_TRUE(Eventually([] { return CommerceMethods::AvailableChips() == 15; }));
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("OpponentName"));
    Wait(1s);
    const QVariant names[] = {cardName(0), cardName(1), cardName(2)};
    const QString firstPrompt = TextOf("WinPrompt");
    EXPECT_THAT(firstPrompt.toStdString(), testing::StartsWith("You win "));
    EXPECT_TRUE(playable());
    Tap("Bet20");
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    Tap("CloseOffer");
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    EXPECT_EQ(TextOf("WinPrompt"), firstPrompt);

    // Back with chips, the same opponents are offered again, with the first bet chosen.
    backend.Credit(backend.IdOf("anna"), {Currency::Chips, chips - 15});
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("TeamView"));
    ASSERT_TRUE(Eventually([&] { return CommerceMethods::AvailableChips() == chips; }));
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("OpponentName"));
    Wait(1s);
    EXPECT_EQ(cardName(0), names[0]);
    EXPECT_EQ(cardName(1), names[1]);
    EXPECT_EQ(cardName(2), names[2]);
    EXPECT_TRUE(playable());

    // Two cards swipe away, the last one offered on top first; the bottom one stays.
    EXPECT_EQ(ChooseOpponentController::Get().TopIndex(), 2);
    for (const int card : {2, 1, 0}) {
        Drag(Engine::WorldPosition(Find(QString("OpponentCard%1").arg(card))), {300, 0});
        Wait(1s);
    }
    EXPECT_EQ(ChooseOpponentController::Get().TopIndex(), 0);
    EXPECT_FALSE(Sees("OpponentCard2"));
    EXPECT_FALSE(Sees("OpponentCard1"));
    ASSERT_TRUE(Sees("OpponentCard0"));
    const QString prompt = TextOf("WinPrompt");

    // Play takes the bottom card's opponent, at the figure shown.
    Tap("AcceptTeamGame");
    ASSERT_TRUE(Eventually([] { return TeamplayMethods::TeamGame() != nullptr; }));
    const auto game = TeamplayMethods::TeamGame();
    ASSERT_TRUE(game->player2User);
    EXPECT_EQ(game->player2User->username.value_or(""), names[0].toString());
    EXPECT_EQ(prompt, "You win " + QString::number(ChooseOpponentController::WinFigure(10, game->odds)));
    EXPECT_EQ(CommerceMethods::AvailableChips(), chips - 10);
}

TEST_F(TeamRoad, ALobbyWhoseOpponentsAreRefusedStopsLoadingAndSaysSo)
{
    ArriveAsCaptain();
    ASSERT_TRUE(Reaches("TeamView"));
    // The server no longer knows the team, and so has nobody to offer.
    const qint64 teamId = TeamplayMethods::team()->teamId;
    backend.Transact([&](Backend::World& world) { Backend::Teams::Remove(world, teamId); });
    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("Connection error", 30s));
    EXPECT_FALSE(Sees("LobbySpinner"));
    EXPECT_FALSE(Sees("OpponentName"));
    EXPECT_FALSE(Find("AcceptTeamGame")->property("interactable").toBool());
}

TEST_F(TeamRoad, FindingAndJoiningAnOpenTeamThenLeadingIt)
{
    ArriveUnlocked();
    ASSERT_TRUE(EventuallySees("Team play", 90s));
    Wait(1s);
    Tap("Team play");
    ASSERT_TRUE(Reaches("TeamTutorialView"));
    Wait(0.5s);
    Screenshot("team-intro");
    Tap("JoinTeamIntro");
    ASSERT_TRUE(Reaches("TeamJoinView"));

    // The open teams of the player's language; the last row is the taller bottom row, and creating comes after all.
    ASSERT_TRUE(Eventually([&] { return !TeamRows().isEmpty(); }, 30s));
    EXPECT_FALSE(Sees("TeamJoinStatusTitle"));
    Wait(0.5s);
    Screenshot("team-join");
    auto rows = TeamRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->height(),
                  i == rows.size() - 1 ? TeamCellController::bottomHeight : TeamCellController::normalHeight);
    const auto* column = rows.last()->parentItem();
    EXPECT_EQ(column->childItems().last()->objectName(), "CreateTeamRow");

    // A search for a name that no open team has shows the no-team texts and still the create row.
    Tap("TeamSearchField");
    Type("zzqx nobody");
    Tap("FindTeam");
    ASSERT_TRUE(EventuallySees("No team found", 30s));
    EXPECT_TRUE(TeamRows().isEmpty());
    EXPECT_TRUE(Sees("CreateTeamRow"));

    // An empty search reloads the open teams.
    Find<Engine::InputField>("TeamSearchField")->SetText(QString());
    Tap("FindTeam");
    ASSERT_TRUE(Eventually([&] { return !TeamRows().isEmpty(); }, 30s));

    // Searching by name finds that team alone; tapping it offers to join.
    const QString name = TeamRows().first()->findChild<QQuickItem*>("TeamJoinRowName")->property("text").toString();
    Find<Engine::InputField>("TeamSearchField")->SetText(name);
    Tap("FindTeam");
    ASSERT_TRUE(Eventually([&] { return TeamRows().size() == 1; }, 30s));
    Tap(TeamRows().first());
    ASSERT_TRUE(Reaches("TeamInfoView"));
    Tap("JoinTeam");
    ASSERT_TRUE(Reaches("TeamView"));
    ASSERT_TRUE(TeamplayHelper::IsInTeam());
    EXPECT_FALSE(TeamplayHelper::IsTeamCaptain());
    const auto team = TeamplayMethods::team();
    ASSERT_GE(team->members.size(), 3U);
    Wait(1s);

    // A member who is not captain sees a member's card without actions.
    const auto usernameOf = [](const Vantorra::TeamMember& member) {
        return member.user->username.value_or(QString());
    };
    const auto anna = backend.IdOf("anna");
    QList<Vantorra::TeamMember> others;
    for (const auto& member : team->members)
        if (!member.Is(anna))
            others.push_back(member);
    Tap(usernameOf(others[0]));
    ASSERT_TRUE(Reaches("TeamMemberInfoView"));
    EXPECT_FALSE(Sees("KickMember"));
    Tap("CloseTeamMember");
    ASSERT_TRUE(Reaches("TeamView"));

    // Made captain, the player may remove a member and hand over the captaincy; cancelling sends nothing.
    const qint64 teamId = team->teamId;
    const auto setCaptain = [&](UserId captain) {
        backend.Transact([&](Backend::World& world) {
            auto stored = Backend::Teams::Get(world, teamId);
            stored.captain = captain;
            Backend::Teams::Save(world, stored);
        });
    };
    setCaptain(UserId(anna));
    TeamplayMethods::ReadMyTeam();
    ASSERT_TRUE(Eventually([] { return TeamplayHelper::IsTeamCaptain(); }, 30s));
    Wait(1s);
    Tap(usernameOf(others[0]));
    ASSERT_TRUE(Reaches("TeamMemberInfoView"));
    ASSERT_TRUE(Sees("KickMember"));
    Wait(1s);
    Screenshot("team-member");
    Tap("KickMember");
    ASSERT_TRUE(EventuallySees("Remove " + usernameOf(others[0]) + "?"));
    Tap("Cancel");
    Wait(1s);
    EXPECT_TRUE(TeamplayMethods::team()->members.size() == team->members.size());
    // Refused because the player is no longer captain on the server: the popup stays for another try.
    setCaptain(UserId(others[1].user->userId));
    Tap("KickMember");
    ASSERT_TRUE(EventuallySees("Remove " + usernameOf(others[0]) + "?"));
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    ASSERT_TRUE(EventuallySees("Connection error", 30s));
    Tap("OK");
    EXPECT_EQ(TopScreen(), "TeamMemberInfoView");
    EXPECT_EQ(TeamplayMethods::team()->members.size(), team->members.size());
    setCaptain(UserId(anna));
    Wait(1s);

    Tap("KickMember");

    ASSERT_TRUE(EventuallySees("Remove " + usernameOf(others[0]) + "?"));
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    ASSERT_TRUE(Reaches("TeamView"));
    ASSERT_TRUE(Eventually([&] { return TeamplayMethods::team()->members.size() == team->members.size() - 1; }, 30s));

    // Handing over: the player is no longer captain, and the free slots are vacant rather than Invite.
    Wait(1s);
    Tap(usernameOf(others[1]));
    ASSERT_TRUE(Reaches("TeamMemberInfoView"));
    Tap("PromoteMember");
    ASSERT_TRUE(EventuallySees("Make " + usernameOf(others[1]) + " captain?"));
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    ASSERT_TRUE(Reaches("TeamView"));
    EXPECT_FALSE(TeamplayHelper::IsTeamCaptain());
    EXPECT_TRUE(EventuallySees("VACANT"));
    EXPECT_FALSE(Sees("INVITE"));
}

TEST_F(TeamRoad, ACaptainInvitesAFriendWhoAcceptsAndJoins)
{
    using enum TeamInviteFriendsController::CellType;
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    backend.SetLevel(backend.IdOf("maya"), 10);
    SwitchToDevice("anna");
    ArriveAsCaptain();

    // The menu, and the share sheet that closes it.
    Tap("INVITE");
    ASSERT_TRUE(Reaches("TeamInviteView"));
    Tap("ShareTeamInvite");
    ASSERT_TRUE(Reaches("TeamView"));
    ASSERT_TRUE(EventuallySees("anna wants you in the team NO Owls on Vorlex. Get the game and join!\n"
                               "@playvorlex #vorlex https://vorlex.example/download"));
    Tap("Close");

    // Without friends, the list is the search alone; a found player is offered as a friend first.
    Wait(1s);
    OpenInviteList();
    EXPECT_EQ(InviteRows(), (std::vector{Header, SearchField}));
    Screenshot("team-invite-empty");
    Tap("SearchField");
    Type("maya");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Eventually([] { return InviteRows() == std::vector{Header, SearchField, AddVorlexFriendCell}; }));
    EXPECT_TRUE(EventuallySees("Add"));
    Tap("PersonAction");
    ASSERT_TRUE(Eventually([] { return InviteRows() == std::vector{Header, SearchField, Header, VorlexFriendCell}; }));
    EXPECT_TRUE(EventuallySees("Invite"));
    Wait(0.5s);
    Screenshot("team-invite-friends");

    // A search that is answered after the list has closed goes nowhere; the list comes back without it.
    backend.Stop();
    Tap("SearchField");
    Type("maya");
    PressKey(Qt::Key_Return);
    Wait(1s);
    Tap("CloseTeamInviteFriends");
    ASSERT_TRUE(Reaches("TeamView"));
    backend.Start();
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }, 60s));
    EXPECT_TRUE(TeamInviteFriendsController::Get().Rows().empty());
    OpenInviteList();
    EXPECT_EQ(InviteRows(), (std::vector{Header, SearchField, Header, VorlexFriendCell}));

    // Refused while maya blocks anna: the row offers the invitation again.
    OpenAnnasProfileAsMaya();
    Tap("PlayerBlock");
    Wait(1s);
    SwitchToDevice("anna");
    ASSERT_TRUE(Reaches("MainView"));
    OpenHub();
    Wait(1s);
    OpenInviteList();
    ASSERT_EQ(InviteRows(), (std::vector{Header, SearchField, Header, VorlexFriendCell}));
    InviteMaya();
    ASSERT_TRUE(EventuallySees("Connection error", 30s));
    Tap("OK");
    Wait(0.5s);
    EXPECT_FALSE(TeamInviteFriendsController::Get().Rows()[3].alreadyInvited);
    EXPECT_TRUE(Sees("Invite"));
    EXPECT_FALSE(Sees("Invited"));

    // Unblocked, she gets the invitation; the row reads Invited until the list is shown again.
    SwitchToDevice("maya");
    ASSERT_TRUE(Reaches("MainView"));
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    Tap("Blocked players");
    ASSERT_TRUE(Reaches("BlockedUsersView"));
    ASSERT_TRUE(EventuallySees("Unblock"));
    Tap("Unblock");
    ASSERT_TRUE(Reaches("SettingsView"));
    SwitchToDevice("anna");
    ASSERT_TRUE(Reaches("MainView"));
    OpenHub();
    Wait(1s);
    OpenInviteList();
    InviteMaya();
    ASSERT_TRUE(EventuallySees("Invited"));
    Wait(3s);
    EXPECT_FALSE(Sees("Connection error"));
    EXPECT_TRUE(TeamInviteFriendsController::Get().Rows()[3].alreadyInvited);
    Screenshot("team-invite-invited");

    // Maya accepts at home and is in the team.
    SwitchToDevice("maya");
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(EventuallySees("Team invite", 60s));
    EXPECT_TRUE(Sees("anna has invited you to the team NO Owls (Language: English)"));
    Wait(1s);
    Screenshot("team-invite-received");
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    ASSERT_TRUE(Eventually([] { return TeamplayHelper::IsInTeam(); }, 30s));
    EXPECT_EQ(TeamplayMethods::team()->name, "NO Owls");
    EXPECT_EQ(TeamplayMethods::team()->members.size(), 2U);

    // A member reads Invited in the captain's list, whoever sent the invitation.
    SwitchToDevice("anna");
    ASSERT_TRUE(Reaches("MainView"));
    OpenHub();
    ASSERT_TRUE(EventuallySees("maya"));
    Wait(1s);
    OpenInviteList();
    ASSERT_EQ(InviteRows(), (std::vector{Header, SearchField, Header, VorlexFriendCell}));
    EXPECT_TRUE(TeamInviteFriendsController::Get().Rows()[3].alreadyInvited);
    EXPECT_TRUE(Sees("Invited"));
    const auto* row = Find<Engine::Table>("TeamInviteTable")->CellForRow(3)->Item();
    EXPECT_EQ(row->findChild<QQuickItem*>("PersonAction")->property("interactable"), false);
}

TEST_F(TeamRoad, AFriendBelowTheLevelOfTeamsIsToldFromWhenAndNotInvitedTillThen)
{
    using enum TeamInviteFriendsController::CellType;
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    ArriveAsCaptain();
    const int teamLevel = GameConfigurationMethods::GetLevelForFeature(GameFeature::TeamPlay);
    ASSERT_GT(teamLevel, 1);

    // Found and added as a friend at her first level, she cannot be invited yet: her app would decline it unseen.
    OpenInviteList();
    Tap("SearchField");
    Type("maya");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Eventually([] { return InviteRows() == std::vector{Header, SearchField, AddVorlexFriendCell}; }));
    Tap("PersonAction");
    ASSERT_TRUE(Eventually([] { return InviteRows() == std::vector{Header, SearchField, Header, VorlexFriendCell}; }));
    const QString fromLevel = QString("From level %1").arg(teamLevel);
    ASSERT_TRUE(EventuallySees(fromLevel));
    EXPECT_EQ(TeamInviteFriendsController::Get().Rows()[3].joinsFromLevel, teamLevel);
    const auto* action =
        Find<Engine::Table>("TeamInviteTable")->CellForRow(3)->Item()->findChild<QQuickItem*>("PersonAction");
    EXPECT_EQ(action->property("interactable"), false);
    Wait(0.5s);
    Screenshot("team-invite-below-level");
    const UserId anna = backend.IdOf("anna");
    const UserId maya = backend.IdOf("maya");
    const auto isInvited = [&] {
        bool invited = false;
        backend.Transact([&](Backend::World& world) {
            invited = Backend::Invitations::IsInvited(world, Backend::Teams::GetOf(world, anna), maya);
        });
        return invited;
    };
    EXPECT_FALSE(isInvited());

    // At that level she can.
    backend.SetLevel(maya, teamLevel);
    Tap("CloseTeamInviteFriends");
    ASSERT_TRUE(Reaches("TeamView"));
    Wait(1s);
    OpenInviteList();
    ASSERT_TRUE(EventuallySees("Invite"));
    EXPECT_FALSE(Sees(fromLevel));
    InviteMaya();
    EXPECT_TRUE(Eventually(isInvited));
}

TEST_F(TeamRoad, SocialNetworkFriendsAreAskedIntoTheTeamOnce)
{
    using enum TeamInviteFriendsController::CellType;
    ArriveAsCaptain();
    OpenInviteList("InviteFacebookFriends");

    // Loading until the login has brought the friends.
    EXPECT_TRUE(Sees("TeamInviteLoading"));
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    Tap("Maja Lindqvist");
    ASSERT_TRUE(Eventually([] { return !TeamInviteFriendsController::Get().Rows().empty(); }));
    Wait(1s);
    EXPECT_FALSE(Sees("TeamInviteLoading"));
    Screenshot("team-invite-facebook");
    const auto& rows = TeamInviteFriendsController::Get().Rows();
    const auto playing = std::ranges::find_if(rows, [](const auto& row) { return row.cellType == VorlexFriendCell; });
    const auto notPlaying =
        std::ranges::find_if(rows, [](const auto& row) { return row.cellType == FacebookFriendCell; });
    ASSERT_NE(playing, rows.end());
    ASSERT_NE(notPlaying, rows.end());
    EXPECT_EQ(rows.front().name, "Friends playing Tembit");
    // A friend who plays may be asked in from here even when in another team.
    EXPECT_FALSE(playing->alreadyInTeam);

    // One app request that names the team, and no second one.
    const int row = int(notPlaying - rows.begin());
    auto* table = Find<Engine::Table>("TeamInviteTable");
    table->ScrollToRow(row);
    Wait(0.5s);
    Tap(table->CellForRow(row)->Item()->findChild<QQuickItem*>("PersonAction"));
    ASSERT_TRUE(EventuallySees("Answer as if sent"));
    const QString data = QString(R"(Data: {"teamplay":true,"teamId":%1})").arg(TeamplayMethods::team()->teamId);
    EXPECT_TRUE(std::ranges::any_of(TextsInView(), [&](const QString& text) { return text.endsWith(data); }))
        << TextsInView().join(" | ").toStdString();
    Tap("Answer as if sent");
    Wait(1s);
    EXPECT_TRUE(TeamInviteFriendsController::Get().Rows()[std::size_t(row)].alreadyInvited);
    EXPECT_EQ(table->CellForRow(row)->Item()->findChild<QQuickItem*>("PersonAction")->property("interactable"), false);
    Tap(table->CellForRow(row)->Item()->findChild<QQuickItem*>("PersonAction"));
    EXPECT_FALSE(EventuallySees("Answer as if sent", 2s));
}

} // namespace
} // namespace Vorlex
