#pragma once

#include "app/App.h"
#include "gameserver/model/configuration/GameFeature.h"
#include "tests/support/SceneTest.h"

#include <functional>

namespace Testing {

/// One device that plays the whole app, on its own clock, against a server that another part of the test runs: the
/// fixture's own backend (Journey), or the one of the test that started this device (another device of a journey).
class Device : public SceneTest {
protected:
    ~Device() override;

    /// Leads the app to the server whose environment file this is, and its desktop store to the key shared by every
    /// device of that server. Before the first launch.
    void UseServer(const QString& environmentFile, const QString& apiRoot, const QString& storeKeyFile);

    void LaunchApp();

    /// Launches the app unless it runs, registers a player without the forms, and arrives at home.
    void LaunchAsNewPlayer(const QString& name = "anna", const QString& password = "secret");

    /// Launches the app unless it runs, logs in to an account without the forms, and arrives at home.
    void LaunchAsPlayer(const QString& name, const QString& password = "secret");

    /// From the login screen's main buttons, fills in the registration form and sends it.
    void RegisterByTapping(const QString& name, const QString& password = "secret");

    /// Ends the app as a killed process ends, and launches it again.
    void RestartApp();

    /// Ends the app, does that to the device's files while nothing holds them, and launches the app again.
    void RestartAppAfter(const std::function<void()>& change);

    /// Puts this device aside and launches the app on the one of that name, which is new at its first use.
    void SwitchToDevice(const QString& name);

    /// The objectName of the top screen.
    [[nodiscard]] static QString TopScreen();

    /// Waits until that screen is on top and its transition is over, closing the achievements shown on the way.
    [[nodiscard]] testing::AssertionResult Reaches(const QString& screenName, Engine::Seconds patience = 30s);

    /// Lets the achievements that are due show, and closes them as a player does. Gives how many there were.
    int CloseAchievements();

    /// Puts the feature into the player's inventory, as a purchase would.
    static void Own(Vantorra::GameFeature feature);

    /// Drags the content up until that item is in view.
    void ScrollTo(const QString& name);

    void AfterFrame() override;

    /// Lets the request on the wire be answered before more virtual time passes.
    virtual void CatchUpWithServer();

    // On the board of a round or of the tutorial, by real input events.

    /// The ids of the tiles of the board that takes traces now; none when there is no such board.
    [[nodiscard]] static std::vector<int> TileIdsInPlay();
    /// The centres of tiles, in the world.
    [[nodiscard]] std::vector<QPointF> TilePoints(const std::vector<int>& tileIds);
    void TraceTiles(const std::vector<int>& tileIds);

    /// Traces that many of the board's words that are not found yet, the best first; fewer when there are no more.
    void TraceWords(int count);

    /// Traces the word of the board that has the most letters.
    void TraceLongestWord();

    /// Runs the clock down, in long frames, until the round has ended.
    void WaitForTimeOut();

    /// Waits for the round that has been opened, traces words, lets the time run out and waits for the screen that
    /// follows. Gives the score.
    int PlayRound(int words = 5);

    /// From a round's results, past a level-up, to its statistics.
    [[nodiscard]] testing::AssertionResult GoOnToStatistics();

    static constexpr char kAchievementDetails[] = "AchievementDetailsView";
    /// How many achievements Reaches has closed.
    int m_achievementsClosed = 0;

private:
    void CloseApp();
    void ArriveAtHome();

    QString m_apiRoot;
    QString m_storeKeyFile;
    std::optional<Vorlex::App> m_app;
};

} // namespace Testing
