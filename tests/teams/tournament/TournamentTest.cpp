/*
 * Plays the weekly tournament through the app: joining, rounds, boosters, the leaderboards, the
 * climb after a round, and the prize. Some tests use the tournament the local backend runs; others
 * put a made-up one in its place with Hold, usually filled by Field, to fix places and scores
 * exactly. A made-up tournament lasts until the home screen's lists arrive, so it is held just
 * before the screen under test is opened. Screens are singletons or stay in the scene, and waits
 * run on the test's clock, shared with the backend.
 */
#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/statistics/StatsController.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Preferences.h"
#include "shop/boosters/BoosterABButton.h"
#include "teams/tournament/TournamentClimbingIcon.h"
#include "teams/tournament/TournamentOverviewController.h"
#include "teams/tournament/TournamentRewardController.h"
#include "teams/tournament/TournamentStatsViewController.h"
#include "teams/tournament/TournamentTopListController.h"
#include "tests/game/RoundTest.h"

#include <QRegularExpression>

namespace Testing {
namespace {

using namespace Vorlex;
using namespace Vantorra;
using namespace std::chrono_literals;
using Backend::Currency;
using Look = TournamentClimbingIcon::Look;
using TessaroConnector::FilePersistantManager;

// The preference under which the device remembers that the boosters have been explained. Deleting
// it brings the tutorial back.
constexpr char kBoostersTutorialPlayed[] = "tournamentBoostersTutorialPlayed";

/// A player for whom tournaments are unlocked.
class TournamentJourney : public RoundTest {
protected:
    // The account must exist before its level can be raised on the backend, and the app learns of
    // the new level by starting again. Expectations are used in place of assertions, which cannot
    // leave a constructor.
    TournamentJourney()
    {
        LaunchAsNewPlayer();
        backend.SetLevel(backend.IdOf("anna"), 10);
        RestartApp();
        EXPECT_TRUE(Reaches("MainView"));
        // This device has seen the boosters' tutorial, but for the journey of a new player.
        Platform::Preferences::Get().SetInt(kBoostersTutorialPlayed, 1);
    }

    // Needs a logged-in player, which the constructor provides.
    [[nodiscard]] static qint64 PlayerId() { return UserMethods::Player()->userId; }

    /// Holds a made-up tournament whose participants have the given daily and weekly scores, and old positions.
    struct Entry {
        qint64 userId = 0;
        int dailyScore = 0;
        int score = 0;
        // Without an old position the top list has no move to show for this participant.
        int oldPosition = TournamentStats::kNoPosition;
        // Left empty, the participant has no reward at all.
        std::optional<qint64> prize;
    };
    // Replaces the app's tournament without asking the server. The default state is a running one;
    // the reward tests pass Tournament::kFinishedState. The id is 77 for all of them, so two calls
    // stand for the same tournament.
    static void Hold(const std::vector<Entry>& entries, int state = 1)
    {
        auto tournament = std::make_shared<Tournament>();
        tournament->tournamentId = 77;
        tournament->state = state;
        tournament->startDate = Engine::Clock::Now().toMSecsSinceEpoch();
        // Seven days, counted in milliseconds like the start date.
        tournament->duration = std::chrono::milliseconds(std::chrono::days(7)).count();
        tournament->participants.Edit();
        for (const Entry& entry : entries) {
            auto user = VorlexUser::WithId(entry.userId);
            user->username = QString("Player %1").arg(entry.userId);
            std::optional<Reward> reward;
            if (entry.prize)
                reward = Reward{.amount = *entry.prize};
            tournament->participants.push_back(std::make_shared<TournamentParticipant>(TournamentParticipant{
                .user = user,
                .stats = {.oldPosition = entry.oldPosition, .score = entry.score, .dailyScore = entry.dailyScore},
                .reward = reward,
            }));
        }
        TournamentMethods::SetTournament(tournament);
        // The leaderboards are made from the held tournament, so this has to follow SetTournament.
        // A test that wants an empty leaderboard clears it after Hold.
        TournamentMethods::UpdateLeaderboards();
    }

    /// `count` participants, the player at the 0-based place, each scoring less than the one before.
    static std::vector<Entry> Field(int count, int playerPlace)
    {
        std::vector<Entry> entries;
        for (int place = 0; place < count; ++place) {
            // Scores fall in steps of 10 from 1000, so place 3 has 970 and the order is free of
            // ties. Day and week get the same score and therefore the same order.
            const int score = 1000 - 10 * place;
            // The others have ids from 9000 on. A place of -1 matches no index and so leaves the
            // player out. The prize falls by one with each place, from 100 for the first, so an
            // amount tells whose prize it is.
            entries.push_back({.userId = place == playerPlace ? PlayerId() : 9000 + place,
                               .dailyScore = score,
                               .score = score,
                               .prize = 100 - place});
        }
        return entries;
    }

    QString TextOf(const QString& name) { return Find<Engine::Label>(name)->Text(); }

    QString WalletOnScreen() { return Find("CoinWallet")->property("label").value<Engine::Label*>()->Text(); }

    /// Also lets the home screen's lists arrive, which replace a made-up tournament.
    void GoHome()
    {
        // Goes back one screen per attempt and looks again after a second, because a screen that
        // is still closing may hide the next one.
        EXPECT_TRUE(Eventually([&] {
            if (TopScreen() != "MainView")
                PressBack();
            Wait(1s);
            return TopScreen() == "MainView";
        }));
        Wait(2s);
    }
};

TEST_F(TournamentJourney, AWeekFromJoiningToTheClaimedPrize)
{
    // Undoes what the constructor set, so that this journey meets the tutorial as on a new device.
    Platform::Preferences::Get().DeleteKey(kBoostersTutorialPlayed);
    ASSERT_TRUE(TournamentHelper::IsTournamentPending());
    Tap("Tournament");
    // The first time on the device the boosters are explained.
    ASSERT_TRUE(Reaches("TournamentBoostersTutorialPopup"));
    Wait(0.5s);
    Screenshot("tournament-boosters-tutorial");
    for (const char* button : {"Next 1/3", "Next 2/3", "Got it"})
        Tap(button);
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(2s);
    Screenshot("tournament-welcome");
    EXPECT_TRUE(Sees("The weekly tournament"));
    EXPECT_FALSE(Sees("TournamentStrip") || Sees("Countdown"));

    // The first round enters the player.
    Tap("PlayTournament");
    // The score is kept, since the overview, the day's and the week's figures are all compared
    // with it later.
    const int score = PlayRound(6);
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_TRUE(Sees("TournamentBadge"));
    ASSERT_TRUE(GoOnToStatistics());
    Wait(3s);
    Screenshot("tournament-climbing");
    ASSERT_TRUE(Sees("ClimbingPanel"));
    // The first round brings the player into a field of 20, the player included.
    EXPECT_EQ(TournamentHelper::GetNumberOfParticipants(), 20);
    // Placements count from 0 and the screen from 1.
    EXPECT_EQ(TextOf("ClimbingPlace"), QString("Place %1").arg(TournamentHelper::GetMeDailyPlacement() + 1));
    // The leaderboard came with the answer: before the round there was none to be compared with.
    EXPECT_EQ(TextOf("ClimbingComment") == "You lead the day!", TournamentHelper::GetMeDailyPlacement() == 0)
        << TextOf("ClimbingPlace").toStdString();
    const auto markers = Engine::GetComponentInChildren<TournamentStatsViewController>(Find("StatsView"))->Markers();
    ASSERT_FALSE(markers.empty());
    // After three seconds the markers must have finished their slide.
    for (TournamentClimbingIcon* marker : markers)
        EXPECT_NEAR(marker->Position(), marker->targetPosition, 0.01);

    // Back home, the card leads to the overview of the running week.
    GoHome();
    Tap("Tournament");
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(4s);
    EXPECT_FALSE(Sees("TournamentBoostersTutorialPopup"));
    Screenshot("tournament-overview");
    EXPECT_EQ(TextOf("PlaceToday"), QString::number(TournamentHelper::GetMeDailyPlacement() + 1));
    // One round has been played in this week, so day and week show the same score.
    EXPECT_EQ(TextOf("ScoreToday"), Framewell::LocalizationManager::Integer(score));
    EXPECT_EQ(TextOf("ScoreThisWeek"), Framewell::LocalizationManager::Integer(score));
    // Whole days are left out of the countdown, so soon after the start it reads 23 hours or a
    // little less. The pattern allows for down to 20.
    EXPECT_TRUE(TextOf("Countdown").contains(QRegularExpression("^2[0-3]:[0-5]\\d:[0-5]\\d$")))
        << TextOf("Countdown").toStdString();

    // A round without words passes nobody.
    Tap("PlayTournament");
    PlayRound(0);
    ASSERT_TRUE(Reaches("GameOverView"));
    Wait(8s);
    Tap("Tap to continue");
    ASSERT_TRUE(Reaches("StatsView"));
    Wait(3s);
    Screenshot("tournament-climbing-again");
    EXPECT_EQ(TextOf("ClimbingComment"), "Not this time");
    // The round without words scored 0, and the day's score stays at the first round's result.
    EXPECT_EQ(TournamentHelper::GetMyDailyTournamentParticipant()->stats.dailyScore, score);

    GoHome();
    Tap("TournamentShortcut");
    ASSERT_TRUE(Reaches("TournamentTopListView"));
    Wait(1s);
    Screenshot("tournament-top-list");
    // The table has one row more than the 20 participants.
    EXPECT_EQ(Find<Engine::Table>("TopList")->NumberOfRows(), 21);
    EXPECT_TRUE(Sees("7 days left"));

    // After the week the card offers the prize, which is paid once.
    GoHome();
    // The date jumps without frames in between, so the app notices the end of the week afterwards.
    // The long limit on the next wait gives it the time.
    SkipTime(std::chrono::days(7));
    ASSERT_TRUE(Eventually([] { return TournamentHelper::IsTournamentFinished(); }, 90s));
    Wait(1s);
    Tap("Tournament");
    ASSERT_TRUE(Reaches("TournamentRewardView"));
    Wait(3s);
    Screenshot("tournament-prize");
    // Read before the claim, because the amount is still needed after it, when the next tournament
    // may have taken this one's place.
    const auto me = TournamentHelper::GetMyWeeklyTournamentParticipant();
    ASSERT_TRUE(me && me->reward);
    EXPECT_EQ(TextOf("PrizeAmount"), QString::number(me->reward->amount));
    // Taken from the backend, so that the check is on what was really paid and not on what the app
    // displays.
    const qint64 before = backend.Balance(backend.IdOf("anna"), Currency::Coins);
    Tap("ClaimPrize");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(Eventually(
        [&] { return backend.Balance(backend.IdOf("anna"), Currency::Coins) == before + me->reward->amount; }));
    // The wallet on screen follows later than the balance, so it is read again each second until
    // the two agree.
    EXPECT_TRUE(Eventually([&] {
        Wait(1s);
        return WalletOnScreen() == QString::number(backend.Balance(backend.IdOf("anna"), Currency::Coins));
    })) << WalletOnScreen().toStdString();
    // The next week is already running once the prize has been claimed.
    EXPECT_TRUE(TournamentHelper::IsTournamentActive());
}

TEST_F(TournamentJourney, AFirstRoundBehindTheOthersOfTheDayIsNotHailedAsTheLead)
{
    ASSERT_TRUE(TournamentHelper::IsTournamentPending());
    Tap("Tournament");
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(2s);
    Tap("PlayTournament");
    PlayRound(0);
    ASSERT_TRUE(Reaches("GameOverView"));
    Wait(8s);
    Tap("Tap to continue");
    ASSERT_TRUE(Reaches("StatsView"));
    Wait(3s);
    Screenshot("tournament-climbing-behind");
    // The other participants already have points today, so a round of 0 cannot be first. Without
    // this the headline below would prove nothing.
    ASSERT_GT(TournamentHelper::GetMeDailyPlacement(), 0);
    EXPECT_EQ(TextOf("ClimbingPlace"), QString("Place %1").arg(TournamentHelper::GetMeDailyPlacement() + 1));
    EXPECT_EQ(TextOf("ClimbingComment"), "Not this time");
}

TEST_F(TournamentJourney, ARoundsPointsCountTowardsTheAchievementForPointsInARound)
{
    Tap("Tournament");
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(2s);
    Tap("PlayTournament");
    // Forty words are asked for so that the round passes 1000 points, the first level.
    const int score = PlayRound(40);
    ASSERT_TRUE(Reaches("GameOverView"));
    ASSERT_TRUE(GoOnToStatistics());
    Wait(2s);
    // A level for each thousand points; the round's popup shows it, rather than the next login's catching up.
    const auto levels = AchievementMethods::GetAchievementForKey(GameAchievement::DABOMB).value();
    ASSERT_GE(score, 1000) << "the board holds too few points for the test";
    // The division drops the rest, so 2350 points unlock 2 levels, and no more levels can be
    // unlocked than there are.
    EXPECT_EQ(AchievementMethods::AmountOfUnlockedAchievements(levels), std::min<int>(score / 1000, levels.size()));
    // At least one popup for an achievement must have been closed on the way to the statistics.
    EXPECT_GE(m_achievementsClosed, 1);
}

TEST_F(TournamentJourney, ABoosterPaidForOnTheOverviewGoesIntoTheNextRoundOnly)
{
    backend.Credit(backend.IdOf("anna"), {Currency::Ink, 100});
    // The backend's credit reaches the app only when it asks, and the boosters are paid from this
    // balance.
    CommerceMethods::UpdateAvailableInk();
    ASSERT_TRUE(Eventually([] { return CommerceMethods::AvailableInk() >= 100; }));
    // Looks the button up at each use, so that its state is read from the screen as it is then.
    const auto booster = [this](const QString& name) -> BoosterABButton& { return *Find<BoosterABButton>(name); };
    // Reads the mark kept on the device, which is what carries a booster from the overview into
    // the round.
    const auto isMarked = [](const QString& product) { return FilePersistantManager::IsBoosterActivated(product); };
    Hold(Field(5, 0));
    TournamentOverviewController::Open();
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(4s);

    struct Case {
        QString button; ///< None for a round without a booster.
        QString product;
        QString clock;
        int tripleWords;
    };
    // A plain round has one minute and one triple word. The first booster adds 20 seconds, the
    // second one more triple word. The last case buys nothing and shows that neither effect
    // carries over from the rounds before.
    const Case cases[] = {{"TimeBooster", "TournamentBoostExtraTime", "1:20", 1},
                          {"ExtraBooster", "TournamentBoostExtraBonus", "1:00", 2},
                          {{}, {}, "1:00", 1}};
    for (const Case& test : cases) {
        if (!test.button.isEmpty()) {
            Tap(test.button);
            ASSERT_TRUE(Sees("BoosterPopup"));
            Wait(0.5s);
            Screenshot("tournament-booster-popup-" + test.button);
            Tap("BoosterPay");
            // The payment takes a request, so the round must not be started before the booster is
            // marked.
            ASSERT_TRUE(Eventually([&] { return isMarked(test.product); }));
            EXPECT_TRUE(booster(test.button).ActivatedWithInk);
            EXPECT_FALSE(booster(test.button).GetButton()->IsInteractable());
        }
        Tap("PlayTournament");
        ASSERT_TRUE(Reaches("GameView"));
        EXPECT_TRUE(Sees(test.clock)) << test.button.toStdString();
        EXPECT_EQ(std::ranges::count(Record().board->bonus, BoardConstants::kTripleWord), test.tripleWords)
            << test.button.toStdString();
        // The round has taken the booster by now, so both buttons and both marks must be clear
        // while it still runs.
        for (const QString name : {"TimeBooster", "ExtraBooster"}) {
            EXPECT_FALSE(booster(name).ActivatedWithInk || booster(name).ActivatedWithAds) << name.toStdString();
            EXPECT_FALSE(isMarked(booster(name).boosterName())) << name.toStdString();
        }
        // Leaves the round without playing it; only its start matters here.
        Framewell::NavigationManager::Instance()->Pop();
        ASSERT_TRUE(Reaches("TournamentOverviewView"));
        if (!test.button.isEmpty()) {
            EXPECT_TRUE(booster(test.button).GetButton()->IsInteractable()) << "spent, so it can be bought again";
        }
    }

    // A Play tapped while the overview still slides in starts nothing, so the booster waits.
    Tap("TimeBooster");
    Tap("BoosterPay");
    ASSERT_TRUE(Eventually([&] { return isMarked("TournamentBoostExtraTime"); }));
    GoHome();
    TournamentOverviewController::Open();
    // Called directly and with no frame since Open, so the overview is certain to be still on its
    // way in. The mark must survive, because no round used it.
    TournamentOverviewController::Get().Play();
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    EXPECT_TRUE(isMarked("TournamentBoostExtraTime"));
    // The booster is still waiting to be used, so it cannot be bought a second time.
    EXPECT_FALSE(booster("TimeBooster").GetButton()->IsInteractable());
}

TEST_F(TournamentJourney, ARoundKilledWhileItRunsGoesOnOnItsOwnBoardAfterTheRestart)
{
    Hold(Field(5, 0));
    TournamentOverviewController::Open();
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(4s);
    Tap("PlayTournament");
    ASSERT_TRUE(Reaches("GameView"));
    Wait(2s);
    TraceWords(3);
    // Board and words are copied, because the restart replaces the record they belong to.
    const Grid board = *Record().board;
    const auto words = Record().allCollectedWords;

    RestartApp();
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_TRUE(AbstractGameController::isTournamentMode());
    // Compares the part of the board that Grid holds, which is what was copied above.
    EXPECT_EQ(static_cast<const Grid&>(*Record().board), board);
    EXPECT_EQ(Record().allCollectedWords, words);
    // The seeded board has its dictionary again, which takes the words that are left.
    TraceWords(2);
    // The 3 words from before the restart count on with the 2 traced after it.
    EXPECT_EQ(Record().numberOfRightWords, 5);
    // Read before the time runs out, while the record is still that of the running round.
    const int score = Record().totalScore;
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_EQ(TournamentHelper::GetMyDailyTournamentParticipant()->stats.dailyScore, score);
}

TEST_F(TournamentJourney, TheCountdownShowsHoursMinutesAndSecondsAndStopsAtTheEnd)
{
    // Days are dropped and the hours start again at 0, so 2 days and 5 hours give 05. Anything
    // below zero is shown as zero, even when more than a day has passed.
    const std::pair<std::chrono::milliseconds, QString> cases[] = {
        {std::chrono::days(2) + 5h + 7min + 9s, "05:07:09"},
        {11h + 30min, "11:30:00"},
        {-5s, "00:00:00"},
        {-std::chrono::days(1) - 3h, "00:00:00"},
    };
    for (const auto& [remaining, expected] : cases)
        EXPECT_EQ(TournamentOverviewController::FormatCountdown(remaining), expected);
}

TEST_F(TournamentJourney, TheStripCentresThePlayerUnlessFewPlayOrThePlayerHasDragged)
{
    struct Case {
        int participants;
        int placement;
        bool dragged;
        Engine::Seconds duration;
    };
    // The duration also names the outcome: 0s means the strip stays at its start, 0.4s that the
    // player's card is centred, and 2s that the strip runs to its end. It stays for a place near
    // the front, for five participants, and after a drag.
    const Case cases[] = {{10, 1, false, 0s}, {10, 4, false, 0.4s}, {10, 8, false, 2s},
                          {10, 9, false, 2s}, {5, 4, false, 0s},    {10, 4, true, 0s}};
    for (const Case& test : cases) {
        // The player is held at place 0 throughout; the place to scroll to is passed to
        // AnimateToPlayer directly.
        Hold(Field(test.participants, 0));
        TournamentOverviewController::Open();
        ASSERT_TRUE(Reaches("TournamentOverviewView"));
        Wait(4s);
        auto& strip = *Engine::GetComponentInChildren<TournamentTableViewController>(Find("TournamentOverviewView"));
        // Opening the overview may already have moved the strip, so it is put back before the case
        // sets its own conditions.
        strip.ResetToStart();
        strip.userStartedScrolling = test.dragged;
        strip.AnimateToPlayer(test.placement);

        const auto* view = Find("TournamentStrip");
        // The card is three parents above its place label, and its width is the step from one
        // participant to the next.
        const qreal card = Find("StripPlace")->parentItem()->parentItem()->parentItem()->width();
        const qreal cards = card * test.participants;
        // The content moves left, so offsets are zero or negative. To centre place 4, half a view
        // minus half a card is taken, less four cards. At the end, the offset is the view's width
        // less that of all the cards.
        qreal expected = 0;
        if (test.duration == 2s)
            expected = view->width() - cards;
        else if (test.duration > 0s)
            expected = view->width() / 2 - card / 2 - test.placement * card;
        Wait(test.duration / 2);
        // Halfway through, the strip must still be under way; this catches a jump and an animation
        // that is too short.
        if (expected != 0) {
            EXPECT_NE(strip.ContentX(), expected) << test.placement;
        }
        Wait(test.duration / 2 + 0.1s);
        EXPECT_NEAR(strip.ContentX(), expected, 0.5) << test.participants << " " << test.placement;
        GoHome();
    }
}

TEST_F(TournamentJourney, ThePrizeIsPicturedByPlaceAndNoneForSomeoneMissing)
{
    struct Case {
        int place; ///< From 1; 0 for a player who is not on the leaderboard.
        QString coins;
        QString trophy;
    };
    // The cases stand on both sides of each border: coins_4 up to place 3, coins_3 for 4 to 9,
    // coins_2 for 10 to 16 and coins_1 from 17. A trophy goes with places 1 and 3 but no longer
    // with 4.
    const Case cases[] = {{1, "Art/Features/coins_4", "Art/Divisions/trophy_4"},
                          {3, "Art/Features/coins_4", "Art/Divisions/trophy_2"},
                          {4, "Art/Features/coins_3", ""},
                          {9, "Art/Features/coins_3", ""},
                          {10, "Art/Features/coins_2", ""},
                          {16, "Art/Features/coins_2", ""},
                          {17, "Art/Features/coins_1", ""},
                          {0, "", ""}};
    for (const Case& test : cases) {
        // The table counts places from 1 and Field from 0, so place 0 becomes -1 and nobody in the
        // field is the player.
        Hold(Field(20, test.place - 1), Tournament::kFinishedState);
        TournamentRewardController::Open();
        ASSERT_TRUE(Reaches("TournamentRewardView"));
        // A hidden picture counts as none, whatever source it may still hold from the case before.
        EXPECT_EQ(Sees("PrizeCoins") ? Find<Engine::Picture>("PrizeCoins")->Source() : "", test.coins) << test.place;
        EXPECT_EQ(Sees("PrizeTrophy") ? Find<Engine::Picture>("PrizeTrophy")->Source() : "", test.trophy) << test.place;
        // Field gives 100 less the 0-based place, so place 4 is paid 97. Without a place the label
        // must be empty rather than show 0.
        EXPECT_EQ(TextOf("PrizeAmount"), test.place ? QString::number(100 - test.place + 1) : "") << test.place;
        GoHome();
    }

    // A claimed prize is not offered again.
    Hold(Field(20, 0), Tournament::kFinishedState);
    TournamentRewardController::Open();
    ASSERT_TRUE(Reaches("TournamentRewardView"));
    Tap("ClaimPrize");
    ASSERT_TRUE(Reaches("MainView"));
    // The home screen's lists bring the server's tournament, which is none.
    Wait(3s);
    // A new object with the same id 77, so the claim must be remembered outside the tournament
    // itself.
    Hold(Field(20, 0), Tournament::kFinishedState);
    EXPECT_FALSE(TournamentHelper::IsTournamentFinished());
    TournamentRewardController::Open();
    ASSERT_TRUE(Reaches("TournamentRewardView"));
    // The view can still be opened for a claimed prize, but its button no longer reacts.
    EXPECT_FALSE(Find<Engine::Button>("ClaimPrize")->IsInteractable());
}

TEST_F(TournamentJourney, TheClimbingMarkersSlideFromTheOldOrderToTheNew)
{
    // Makes a participant with just an id and a day's score, which is enough to place a marker.
    const auto entry = [](qint64 userId, int dailyScore) {
        auto participant = std::make_shared<TournamentParticipant>();
        participant->user = VorlexUser::WithId(userId);
        participant->stats.dailyScore = dailyScore;
        return participant;
    };
    using enum TournamentHelper::ClimbingState;
    // The statistics view is found in the scene without being opened, so the panel can be fed
    // directly.
    auto& panel = *Engine::GetComponentInChildren<TournamentStatsViewController>(Find("StatsView"));
    // The positions below are fractions of the track's width; with a width of 0 they would all be
    // equal and the checks empty.
    const qreal w = Find("ClimbingTrack")->width();
    ASSERT_GT(w, 0);
    /// Each marker's look, start and target, in the order of making.
    using Marker = std::tuple<Look, qreal, qreal>;
    // Called right after the data is set, before a frame runs, so Position is still the start of
    // the slide.
    const auto expectMarkers = [&](const std::vector<Marker>& expected) {
        const auto markers = panel.Markers();
        ASSERT_EQ(markers.size(), expected.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const auto& [look, start, target] = expected[i];
            EXPECT_EQ(markers[i]->GetLook(), look) << i;
            EXPECT_NEAR(markers[i]->Position(), start, 0.01) << i;
            EXPECT_NEAR(markers[i]->targetPosition, target, 0.01) << i;
        }
    };

    // Leader, rival, previous best and the new score between the leader and the rival; built from the last.
    panel.SetTournamentData(PassedMyself,
                            {entry(1, 900), entry(2, 500), entry(PlayerId(), 300), entry(PlayerId(), 600)});
    // The starts are spread evenly in thirds, with the last entry at 0. The targets follow the
    // scores, each step down taking 0.8 of a third: 600 ends at about 0.73 of the width, 500 at
    // 0.47 and the old best of 300 at 0.2.
    expectMarkers({
        {Look::Player, 0, w - 0.8 * w / 3},
        {Look::Ghost, w / 3, w - 2.4 * w / 3},
        {Look::Opponent, 2 * w / 3, w - 1.6 * w / 3},
        {Look::Leader, w, w},
    });

    // The player led and beat the own best; the old markers are gone.
    panel.SetTournamentData(PassedMyselfLeader, {entry(PlayerId(), 500), entry(2, 400), entry(PlayerId(), 700)});
    // With three entries the spacing is half the width. The new 700 starts at 0 and ends at the
    // far right with the leader's look, the old best of 500 ends at 0.6 and the rival's 400 at
    // 0.2.
    expectMarkers({
        {Look::Leader, 0, w},
        {Look::Opponent, w / 2, w - 0.8 * 2 * w / 2},
        {Look::Player, w, w - 0.8 * w / 2},
    });

    // Without the player last, the markers end where the sorted order starts them.
    panel.SetTournamentData(Unchanged, {entry(1, 900), entry(PlayerId(), 100), entry(2, 300)});
    // The targets use the full spacing here, without the factor 0.8: 900 stays at the right, 300
    // moves up to the middle and the player's 100 drops to 0.
    expectMarkers({
        {Look::Opponent, 0, w / 2},
        {Look::Player, w / 2, 0},
        {Look::Leader, w, w},
    });

    panel.SetTournamentData(Alone, {entry(PlayerId(), 100)});
    // A single marker has no order to show and goes to the middle.
    expectMarkers({{Look::Player, 0, w / 2}});
    EXPECT_EQ(TextOf("ClimbingComment"), "You lead the day!");
}

TEST_F(TournamentJourney, OnlyThePlayerWhoIsFirstTodayReadsTheLeadersHeadline)
{
    using enum TournamentHelper::ClimbingState;
    struct Case {
        int place; ///< 0-based, on today's leaderboard as the round's answer left it.
        TournamentHelper::ClimbingState state;
        QString comment;
    };
    // The state alone does not choose the headline. The same Alone reads as the lead at place 0
    // and as "Not this time" at place 14, and the other states change their text in the same way.
    const Case cases[] = {
        {0, Alone, "You lead the day!"},
        {14, Alone, "Not this time"},
        {0, PassedLeader, "You lead the day!"},
        {1, PassedLeader, "You climbed!"},
        {0, PassedMyselfLeader, "Still the leader"},
        {2, PassedMyselfLeader, "A new best!"},
        {14, PassedMyself, "A new best!"},
    };
    auto& panel = *Engine::GetComponentInChildren<TournamentStatsViewController>(Find("StatsView"));
    for (const Case& test : cases) {
        // A field of 21 has room for the 0-based place 14, and holding it first gives the panel
        // the leaderboard it takes the place from.
        Hold(Field(21, test.place));
        panel.SetTournamentData(test.state, {TournamentHelper::GetMyDailyTournamentParticipant()});
        EXPECT_EQ(TextOf("ClimbingPlace"), QString("Place %1").arg(test.place + 1));
        EXPECT_EQ(TextOf("ClimbingComment"), test.comment) << test.place << " " << int(test.state);
    }
}

TEST_F(TournamentJourney, TheTopListShowsEveryoneWithTheirMovesAndForgetsThemWhenHidden)
{
    auto entries = Field(12, 3);
    // Old positions count from 1: the first was third and moved 2 places, the second was first and
    // moved 1. The number is shown without a sign, so a fall and a climb look alike in the text.
    entries[0].oldPosition = 3;
    entries[1].oldPosition = 1;
    entries[2].oldPosition = TournamentStats::kNoPosition;
    Hold(entries);
    TournamentTopListController::Open();
    ASSERT_TRUE(Reaches("TournamentTopListView"));
    Wait(1s);
    auto& table = *Find<Engine::Table>("TopList");
    // One row more than the 12 participants. Row 0 is that extra one, so row n holds place n.
    EXPECT_EQ(table.NumberOfRows(), 13);
    const auto row = [&](int n) { return table.CellForRow(n)->Item(); };
    const auto text = [&](int n, const char* name) {
        auto* label = row(n)->findChild<Engine::Label*>(name);
        // A hidden label counts as empty, since it may keep its old text.
        return label->isVisible() ? label->Text() : QString();
    };
    EXPECT_EQ(text(1, "TopListPlace"), "1");
    EXPECT_EQ(text(1, "TopListScore"), "1,000");
    EXPECT_EQ(text(1, "PlacesMoved"), "2");
    EXPECT_EQ(text(2, "PlacesMoved"), "1");
    EXPECT_EQ(text(3, "PlacesMoved"), "");
    const auto colourOf = [&](int n) { return row(n)->findChild<QQuickItem*>("TopListRowGround")->property("color"); };
    EXPECT_EQ(colourOf(1).value<QColor>(), QColor("#0B5673"));
    EXPECT_NE(colourOf(1), colourOf(2));

    GoHome();
    // Once the list is hidden even the extra row is gone. The table itself stays in the scene, so
    // the reference is still good.
    EXPECT_EQ(table.NumberOfRows(), 0);
}

TEST_F(TournamentJourney, AnEmptyOrMissingLeaderboardShowsWhatThereIs)
{
    Hold({});
    TournamentOverviewController::Open();
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(4s);
    // With nobody on the leaderboard the overview falls back to place 1 and score 0, and the strip
    // has no cards.
    EXPECT_EQ(TextOf("PlaceToday"), "1");
    EXPECT_EQ(TextOf("ScoreToday"), "0");
    EXPECT_FALSE(Sees("StripPlace"));
    GoHome();

    // The leaderboards are not rebuilt for a tournament whose participants did not come.
    Hold(Field(3, 0), Tournament::kFinishedState);
    // The accessor gives the leaderboard itself, so clearing it here empties what the view reads.
    // It must come after Hold, which fills it.
    TournamentMethods::weeklyLeaderboard().clear();
    TournamentTopListController::Open();
    ASSERT_TRUE(Reaches("TournamentTopListView"));
    // Just the extra row is left, and opening the list without participants must not fail.
    EXPECT_EQ(Find<Engine::Table>("TopList")->NumberOfRows(), 1);
    GoHome();

    Hold(Field(3, 0), Tournament::kFinishedState);
    TournamentMethods::weeklyLeaderboard().clear();
    TournamentRewardController::Open();
    ASSERT_TRUE(Reaches("TournamentRewardView"));
    // The player cannot be found on the empty leaderboard, so there is no place to choose a
    // picture by and no amount to show.
    EXPECT_FALSE(Sees("PrizeCoins") || Sees("PrizeTrophy") || Sees("StripPlace"));
    EXPECT_EQ(TextOf("PrizeAmount"), "");
}

} // namespace
} // namespace Testing
