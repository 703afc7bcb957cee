/*
 * Plays through the home screen as one or more players, each on a device of their own, against a
 * test backend. A test arrives as a player, acts through taps or directly through the game
 * methods, and then compares the kinds of the table's rows or the texts on screen. Answers take
 * time, so a check on something that must not appear comes after a wait. The book promotion is
 * tested last, first as a plain function of dates and then on devices with different locales,
 * where the clock is moved from day to day.
 */
#include "account/links/ProductLinks.h"
#include "framework/offers/ModalNavigationController.h"
#include "gameserver/api/games/GameMethods.h"
#include "home/dashboard/InfoPopupController.h"
#include "home/main/BookPromotion.h"
#include "home/main/MainViewController.h"
#include "home/newgame/NewGameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Transform.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"

namespace Testing {
namespace {

using namespace Vantorra;
using namespace Vorlex;

class Home : public Journey {
protected:
    // Switches to the device that bears the player's name. The first arrival in a test registers
    // the player there; a later one finds them known and only waits for the main screen.
    void ArriveAs(const QString& name)
    {
        SwitchToDevice(name);
        if (!m_registered.contains(name)) {
            LaunchAsNewPlayer(name);
            m_registered.append(name);
        }
        ASSERT_TRUE(Reaches("MainView"));
    }

    void LetAnswersArrive() { Wait(2s); }

    // The kinds of the table's rows from top to bottom, so that a test can compare the whole
    // layout at once.
    static std::vector<CellKind> Rows()
    {
        std::vector<CellKind> kinds;
        for (const auto& row : MainTableViewContoller::Get().Cells())
            kinds.push_back(row.cellKind);
        return kinds;
    }

private:
    QStringList m_registered;
};

TEST_F(Home, RandomOpponentIsAwaitedThenPlayedThenRemovedFromTheCompletedGames)
{
    using enum CellKind;
    ArriveAs("anna");
    EXPECT_TRUE(EventuallySees("Anna"));
    LetAnswersArrive();
    EXPECT_EQ(Rows(), (std::vector{ChallengeRandomOpponent, Footer}));
    Screenshot("home-empty");

    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    EXPECT_FALSE(Sees("PlayerBar"));
    Screenshot("new-game");
    Tap("Find a random opponent online");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_EQ(Rows(), (std::vector{Header, WaitingRandomOpponent, Footer}));

    // Nobody touches the screen: its timer finds the match.
    ASSERT_TRUE(EventuallySees("Ready to play round 1", 130s));
    // Resigns past the screen, which then has to notice the change by itself and move the game to
    // the finished ones.
    GameMethods::ResignGame(GameMethods::GetAllGameListsFromCache().Games.at(0)->id);
    ASSERT_TRUE(EventuallySees("You resigned"));
    EXPECT_EQ(Rows(), (std::vector{ChallengeRandomOpponent, Header, FinishedGames, Footer}));

    SkipTime(1min);
    Tap("ClearAllGames");
    Tap("Remove");
    EXPECT_EQ(Rows(), (std::vector{ChallengeRandomOpponent, Footer}));
}

TEST_F(Home, InvitationsAreOfferedOneAtATimeAndCancelDeclines)
{
    ArriveAs("anna");
    // Both friends invite from their own devices while anna's is not in front, so two invitations
    // await her when she returns.
    for (const auto* name : {"bert", "cleo"}) {
        ArriveAs(name);
        GameMethods::SendGameInvite(backend.IdOf("anna"), 0);
        ASSERT_TRUE(EventuallySees("Waiting for 1 friend to accept game"));
    }

    ArriveAs("anna");
    ASSERT_TRUE(EventuallySees("Game Invite"));
    Tap("Accept");
    LetAnswersArrive();
    // Answering the first invitation brings up the second. Accepting one and cancelling the other
    // must leave one game and no invitation.
    Tap("Cancel");
    LetAnswersArrive();

    EXPECT_FALSE(Sees("Game Invite"));
    EXPECT_EQ(GameMethods::GetAllGameListsFromCache().Games.size(), 1u);
    EXPECT_TRUE(GameMethods::GetAllGameListsFromCache().Invites.empty());
}

TEST_F(Home, SectionsStandInOrderAndAPullRefreshesThem)
{
    using enum CellKind;
    ArriveAs("anna");
    backend.SetLevel(backend.IdOf("anna"), 12);
    ArriveAs("anna");
    // Each round asks for an opponent, lets five minutes pass for the match and pulls the table
    // down to fetch it, which gives three games after three rounds.
    for (int game = 0; game < 3; ++game) {
        GameMethods::RequestRandomOpponent(0);
        LetAnswersArrive();
        SkipTime(5min);
        Drag({0, 100}, {0, -500});
        LetAnswersArrive();
    }
    const auto games = GameMethods::GetAllGameListsFromCache().Games;
    ASSERT_EQ(games.size(), 3u);
    // Of the three games one is resigned and becomes the finished one, which leaves two in which
    // it is anna's turn. The new request finds no opponent yet and gives the waiting row.
    GameMethods::ResignGame(games[0]->id);
    GameMethods::RequestRandomOpponent(0);
    LetAnswersArrive();

    EXPECT_EQ(Rows(),
              (std::vector{YourTurnGames, YourTurnGames, TeamPlayNoTeam, TournamentPending, Header,
                           WaitingRandomOpponent, Header, FinishedGames, Footer}));
    Screenshot("home");
}

TEST_F(Home, LoginThatIsAnsweredLateStillFillsTheScreen)
{
    ArriveAs("anna");
    // Stopped before the restart, so that the login meets no server. The main screen must come up
    // all the same, without its rows.
    backend.Stop();
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_FALSE(Sees("Challenge someone"));

    backend.Start();
    // Nothing here asks again: the app has to repeat the login by itself within this time.
    EXPECT_TRUE(EventuallySees("Challenge someone", 50s));
}

TEST_F(Home, BackKeyAsksBeforeQuitting)
{
    ArriveAs("anna");
    PressBack();
    Tap("Cancel");
    // Waits before looking, so that a quit that comes a little late would still be seen.
    LetAnswersArrive();
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    PressBack();
    Tap("Exit");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(Home, InfoBubbleLeansTowardsTheCentre)
{
    ArriveAs("anna");
    const auto* bubble = Find("InfoBubble");
    // Pairs of a position and the expected left edge relative to it. At -101 the bubble reaches 34
    // to the left and the rest of its width to the right; at 101 it is the reverse, with the right
    // edge at 135. At -100 it is still centred.
    const std::pair<qreal, qreal> leftEdges[]{{-101, -34}, {-100, -bubble->width() / 2}, {101, 34 - bubble->width()}};
    for (const auto& [x, leftEdge] : leftEdges) {
        InfoPopupController::Open("Hello", {x, 0});
        ASSERT_TRUE(Reaches("InfoPopupView"));
        EXPECT_EQ(Engine::WorldPosition(bubble).x() - bubble->width() / 2, x + leftEdge);
        Screenshot("info-bubble");
        Tap("InfoBubbleClose");
        ASSERT_TRUE(Reaches("MainView"));
    }
}

TEST_F(Home, PracticeStartsFromTheNewGameScreen)
{
    ArriveAs("anna");
    // Practice comes with the second level.
    backend.SetLevel(backend.IdOf("anna"), 2);
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Tap("New game");
    Tap("Practice");
    EXPECT_TRUE(Reaches("GameView"));
}

TEST_F(Home, AnInvitationByEMailOpensAnEncodedLinkAndTheSheetShowsItAsSent)
{
    ArriveAs("anna");
    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    Tap("E-mail");
    // Has to stop the test when nothing was opened, since the last entry of an empty list may not
    // be read.
    ASSERT_FALSE(Desktop().launcher.openedUrls.isEmpty());
    const QString link = Desktop().launcher.openedUrls.back();
    EXPECT_EQ(link,
              "mailto:?subject=Play%20Vorlex%20with%20me&body=Can%20you%20find%20more%20words%20than%20me%3F%20"
              "Challenge%20anna%20in%20Vorlex%21");
    EXPECT_TRUE(EventuallySees(link)) << "what the sheet shows is what a mail app gets";
}

TEST(NewGame, LinksCarryBlanksAndPlusSignsEscaped)
{
    // The blank becomes %20 and not a plus sign, and a real plus sign is escaped too, so the two
    // cannot be confused. The ö takes two bytes in UTF-8.
    EXPECT_EQ(NewGameController::MyEscapeURL("a b+ö&"), "a%20b%2B%C3%B6%26");
}

TEST(BookPromotion, IsDueOnceInEachPeriod)
{
    using Vorlex::BookPromotion::DuePeriod;
    // The first argument is the last period already shown, 0 for none. The first period begins on
    // 20 November 2017 and the second on the 27th. Who has seen neither by 2020 gets 2 at once,
    // without the missed 1.
    EXPECT_EQ(DuePeriod(0, {2017, 11, 19}), std::nullopt);
    EXPECT_EQ(DuePeriod(0, {2017, 11, 20}), 1);
    EXPECT_EQ(DuePeriod(1, {2017, 11, 26}), std::nullopt);
    EXPECT_EQ(DuePeriod(1, {2017, 11, 27}), 2);
    EXPECT_EQ(DuePeriod(0, {2020, 1, 1}), 2);
    EXPECT_EQ(DuePeriod(2, {2020, 1, 1}), std::nullopt);
}

/// Devices that open the app around the two weeks in which the book is promoted.
class BookOffer : public Home {
protected:
    void SetUpDevice(const char* locale, const Platform::DeviceProfile& profile = Platform::DeviceProfile::Phone())
    {
        deviceSettings.profile = profile;
        // Set after the profile has been copied, which would otherwise overwrite the locale.
        deviceSettings.profile.locale = locale;
    }

    /// Sets the clock to noon of that day and opens the app on it, as that player.
    void OpenOn(QDate day, const QString& name)
    {
        // The clock can only be moved by a span, so the distance from now to that noon is worked
        // out first.
        SkipTime(std::chrono::milliseconds(Engine::Clock::Now().msecsTo(QDateTime(day, QTime(12, 0)))));
        ArriveAs(name);
        LetAnswersArrive();
    }

    static bool ShowsTheBook() { return Framewell::ModalNavigationController::Get().IsShowingPopup(); }
    static int StoredShowing() { return Platform::Preferences::Get().GetInt("brastelBookShown"); }
};

struct BookDevice {
    const char* locale;
    bool shipsTheBook;
    /// What is stored after the app has opened on each of kBookDays.
    std::array<int, 5> stored;

    friend void PrintTo(const BookDevice& device, std::ostream* out)
    {
        *out << device.locale << (device.shipsTheBook ? "" : " without the book");
    }
};

// The day before each week, its first day, and a day long after both.
const std::array<QDate, 5> kBookDays{{{2017, 11, 19}, {2017, 11, 20}, {2017, 11, 26}, {2017, 11, 27}, {2018, 1, 15}}};

class BookDays : public BookOffer, public testing::WithParamInterface<BookDevice> { };

// The popup opens on exactly the days on which the stored value moves.
TEST_P(BookDays, TheBookIsOfferedOnceInEachOfItsWeeksToSwedishDevicesOnly)
{
    SetUpDevice(GetParam().locale);
    // Without its configuration the book counts as not shipped, and even a Swedish device must
    // then show nothing.
    if (!GetParam().shipsTheBook)
        resources.Redirect("Configs/ListConfigs/VorlexBookBrastel", TemporaryPath("no-such-file"));
    // The popup is expected when the stored number differs from the day before. With 0, 1, 1, 2, 2
    // that is on 20 and 27 November.
    int before = 0;
    for (std::size_t day = 0; day < kBookDays.size(); ++day) {
        SCOPED_TRACE(kBookDays[day].toString(Qt::ISODate).toStdString());
        OpenOn(kBookDays[day], "sven");
        const int stored = GetParam().stored[day];
        EXPECT_EQ(StoredShowing(), stored);
        EXPECT_EQ(ShowsTheBook(), stored != before);
        EXPECT_EQ(Sees("BookLink"), stored != before);
        before = stored;
    }
}

// The second device has Sweden as its country but English as its language, and gets no offer: the
// country alone does not count.
INSTANTIATE_TEST_SUITE_P(Devices, BookDays,
                         testing::Values(BookDevice{"sv_SE", true, {0, 1, 1, 2, 2}},
                                         BookDevice{"en_SE", true, {0, 0, 0, 0, 0}},
                                         BookDevice{"sv_SE", false, {0, 0, 0, 0, 0}}));

TEST_F(BookOffer, ItsButtonOpensTheBooksPageAndClosesThePopupASecondLater)
{
    // Each form factor gets its own player and so its own device, on which the book has not been
    // shown yet.
    for (const auto& [name, profile] :
         {std::pair{"sven", Platform::DeviceProfile::Phone()}, std::pair{"stina", Platform::DeviceProfile::Tablet()}}) {
        SetUpDevice("sv_SE", profile);
        OpenOn(kBookDays[1], name);
        ASSERT_TRUE(Sees("BookLink"));
        Screenshot("book-offer-" + profile.model.section(' ', -1));

        Tap("BookLink");
        // Brackets the second: after 0.9 the page has been opened and the popup still stands,
        // after 1.1 it is gone.
        Wait(0.9s);
        EXPECT_THAT(Desktop().launcher.openedUrls, testing::ElementsAre(ProductLinks::BookPage()));
        EXPECT_TRUE(Sees("Open link"));
        EXPECT_TRUE(ShowsTheBook());
        Wait(0.2s);
        EXPECT_FALSE(ShowsTheBook());
    }
}

} // namespace
} // namespace Testing
