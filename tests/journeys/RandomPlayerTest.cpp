// A player who does anything at all, from a seed, against a backend that comes and goes. Replay a failure with
//   VORLEX_RANDOM_SEED=<seed> VORLEX_RANDOM_ACTIONS=<count> ctest -R RandomPlayer
// Under the sanitizers (./test.sh sanitize) a fault of memory or of undefined behaviour ends the run at once.

#include "backend/games/Games.h"
#include "connector/json/JsonDocument.h"
#include "connector/queue/BackOff.h"
#include "connector/queue/PersistedRequests.h"
#include "connector/store/IPersistence.h"
#include "framework/navigation/NavigationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/games/GameRound.h"
#include "home/main/MainViewController.h"
#include "platform/engine/scene/Transform.h"
#include "tests/journeys/Journey.h"

#include <QQuickWindow>
#include <nlohmann/json.hpp>

#include <array>
#include <csignal>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Vorlex {
namespace {

using namespace Testing;
using Backend::TestBackend;
using Engine::Seconds;

// The run in CI: always the same seed, so that a failure there can be replayed; other seeds are for long runs.
constexpr std::uint64_t kDefaultSeed = 2026;
constexpr int kDefaultActions = 600;
/// After so long on one screen, and so many actions there, the player looks for the way out. A round ends by itself
/// well within that time.
constexpr qint64 kPatienceOnAScreenMs = 180'000;
constexpr int kActionsOnAScreen = 60;
constexpr std::size_t kActionsRemembered = 25;
/// A lost round's story starts this many lines before it, the app's log lines about rounds among them.
constexpr std::size_t kStoryLead = 20;
constexpr qsizetype kLogLineShown = 300;
/// How long a login may take: a moment, or, after network failures, as long as the request queue's longest pause.
constexpr Seconds kLoginAtOnce{10};
constexpr Seconds kLoginAfterFailures = TessaroConnector::BackOff::kLongestWait + 5s;
/// A long run stops this often to see that the rounds so far have arrived, and says how far it has come.
constexpr int kActionsBetweenCheckpoints = 5000;
/// A crash by one of these tells the last actions.
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::uint64_t SeedFromEnvironment()
{
    bool given = false;
    const qulonglong seed = qEnvironmentVariable("VORLEX_RANDOM_SEED").toULongLong(&given);
    return given ? seed : kDefaultSeed;
}

int ActionsFromEnvironment()
{
    bool given = false;
    const int count = qEnvironmentVariableIntValue("VORLEX_RANDOM_ACTIONS", &given);
    return given ? count : kDefaultActions;
}

/// A round that the app has sent: once the network is back, the backend must know it.
struct PlayedRound {
    qint64 gameId = 0;
    int round = 0;
    Backend::UserId player = 0;
    std::size_t action = 0; ///< Its place in the whole story.
    std::string seenByTheApp;
    bool givenUp = false; ///< Perhaps not yet sent when the player logged out, which deletes the requests that wait.
};

/// What was done lately, for a failure that must be replayed; also told when the process dies.
std::deque<std::string> g_lastActions;
/// Since the last check of the rounds.
std::vector<std::string> g_actionsSinceCheck;
std::string g_runName;

/// What was done from a little before the round until the check.
std::string StoryOf(const PlayedRound& played)
{
    std::string story = g_runName + "; the actions from just before that round:";
    for (std::size_t index = played.action > kStoryLead ? played.action - kStoryLead : 0;
         index < g_actionsSinceCheck.size(); ++index)
        story += "\n  " + g_actionsSinceCheck[index];
    return story;
}

std::string Story()
{
    std::string story = g_runName + "; the last actions:";
    for (const std::string& action : g_lastActions)
        story += "\n  " + action;
    return story;
}

class RandomPlayer : public Journey {
protected:
    RandomPlayer()
        : m_seed(SeedFromEnvironment())
        , m_actions(ActionsFromEnvironment())
        , m_dice(m_seed)
    {
        g_lastActions.clear();
        g_actionsSinceCheck.clear();
        g_runName = "seed " + std::to_string(m_seed) + ", " + std::to_string(m_actions) + " actions";
        std::cout << "Random player: VORLEX_RANDOM_SEED=" << m_seed << " VORLEX_RANDOM_ACTIONS=" << m_actions
                  << std::endl;
#if defined(__SANITIZE_ADDRESS__)
        __asan_set_death_callback([] { std::cerr << Story() << std::endl; });
#else
        // Without the sanitizers a crash tells nothing else; what is written here may be all that is left of it.
        for (const int fatal : kFatalSignals) {
            std::signal(fatal, [](int signal) {
                std::cerr << "Random player: signal " << signal << "; " << Story() << std::endl;
                std::signal(signal, SIG_DFL);
                std::raise(signal);
            });
        }
#endif
        // What a rough player makes happen, the app may say in a warning.
        for (const char* expected : {"Failed to connect", "invalid status code", "could not read the answer"})
            AllowWarning(expected);
        // The app's log tells what became of the requests of a round that did not arrive.
        nlohmann::json environment = nlohmann::json::parse(std::ifstream(backend.EnvironmentFile()));
        environment["parameters"].push_back(
            {{"environment", environment["type"]}, {"key", "debug.log"}, {"value", "on"}});
        std::ofstream(backend.EnvironmentFile()) << environment;
    }

    ~RandomPlayer() override
    {
#if !defined(__SANITIZE_ADDRESS__)
        for (const int fatal : kFatalSignals)
            std::signal(fatal, SIG_DFL);
#endif
    }

    void Play()
    {
        LaunchAsNewPlayer(m_player);
        for (m_done = 0; m_done < m_actions && !HasFatalFailure(); ++m_done) {
            try {
                Act();
                NoteALogout();
                NoteTheLog();
                NoteScreen();
                CheckForAWayOut();
                if ((m_done + 1) % kActionsBetweenCheckpoints == 0)
                    CheckTheRoundsArrived();
            } catch (const std::exception& error) {
                FAIL() << "Action " << m_done << " threw: " << error.what() << "\n" << Story();
            }
        }
        EndTheRun();
    }

    [[nodiscard]] bool Chance(double share)
    {
        return std::bernoulli_distribution(share)(m_dice);
    }
    [[nodiscard]] int Below(int bound)
    {
        return std::uniform_int_distribution(0, bound - 1)(m_dice);
    }
    [[nodiscard]] double Between(double low, double high)
    {
        return std::uniform_real_distribution(low, high)(m_dice);
    }

    template <class T>
    [[nodiscard]] T& AnyOf(std::vector<T>& items)
    {
        return items[std::size_t(Below(int(items.size())))];
    }

    /// The app's lines about the requests of rounds, into the story.
    void NoteTheLog()
    {
        for (const QString& line : std::exchange(logLines, {})) {
            if (line.contains("playRound") || line.contains("resignGame"))
                g_actionsSinceCheck.push_back("    log: " + Gist(line));
        }
    }

    /// A line with the game and the turns that it carries, in place of its long JSON.
    static std::string Gist(const QString& line)
    {
        const qsizetype json = line.indexOf("):");
        const auto parsed =
            json < 0 ? nlohmann::json() : nlohmann::json::parse(line.mid(json + 2).toStdString(), nullptr, false);
        if (!parsed.is_object())
            return line.left(kLogLineShown).toStdString();
        std::string gist = line.left(json + 1).toStdString();
        const auto turn = [](const nlohmann::json& round) {
            return " r" + round.value("round", nlohmann::json()).dump() + " done "
                + round.value("player1Done", nlohmann::json()).dump() + "/"
                + round.value("player2Done", nlohmann::json()).dump();
        };
        if (parsed.contains("round") && parsed["round"].is_object())
            gist += " game " + parsed["round"].value("gameId", nlohmann::json()).dump() + turn(parsed["round"]);
        if (parsed.contains("game") && parsed["game"].is_object()) {
            const auto& game = parsed["game"];
            gist += " game " + game.value("id", nlohmann::json()).dump() + " state "
                + game.value("state", nlohmann::json()).dump() + " round "
                + game.value("round", nlohmann::json()).dump();
            for (const auto& round : game.value("rounds", nlohmann::json::array()))
                gist += turn(round);
        }
        for (const char* key : {"status", "errorCode", "message", "error"}) {
            if (parsed.contains(key))
                gist += std::string(" ") + key + " " + parsed[key].dump();
        }
        return gist;
    }

    void Remember(const QString& action)
    {
        g_lastActions.push_back(QString("%1 on %2: %3").arg(m_done).arg(TopScreen(), action).toStdString());
        g_actionsSinceCheck.push_back(g_lastActions.back());
        if (g_lastActions.size() > kActionsRemembered)
            g_lastActions.pop_front();
    }

    void Act()
    {
        using Action = void (RandomPlayer::*)();
        // Each action with the share of the rolls, out of 100, that lead to it; on a board most go to tracing.
        static constexpr std::pair<int, Action> kActions[] = {
            {50, &RandomPlayer::TapSomething},    {8, &RandomPlayer::PressBackKey},
            {8, &RandomPlayer::TypeIntoAField},   {6, &RandomPlayer::Scroll},
            {12, &RandomPlayer::WaitAWhile},      {4, &RandomPlayer::LogInIfLoggedOut},
            {4, &RandomPlayer::ChangeTheWeather}, {4, &RandomPlayer::ToggleTheNetwork},
            {1, &RandomPlayer::Restart},          {3, &RandomPlayer::TapNothing},
        };
        int roll = Below(100);
        if (roll < 45 && !TileIdsInPlay().empty())
            return TraceOnTheBoard();
        for (const auto& [share, action] : kActions) {
            if ((roll -= share) < 0)
                return (this->*action)();
        }
    }

    void TapSomething()
    {
        std::vector<QQuickItem*> items = TappablesInView();
        if (items.empty())
            return TapNothing();
        // Now and then the player heads for a round, as players do.
        std::vector<QQuickItem*> towardsARound = items;
        std::erase_if(towardsARound, [](const QQuickItem* item) {
            static const QStringList kWayToARound = {
                "New game", "Find a random opponent online", "GameCard", "PlayRound", "Tap to continue", "Continue",
                "Accept"};
            return !kWayToARound.contains(item->objectName())
                && !kWayToARound.contains(item->property("text").toString());
        });
        QQuickItem* item = !towardsARound.empty() && Chance(0.3) ? AnyOf(towardsARound) : AnyOf(items);
        Remember(QString("tap %1 \"%2\"").arg(item->objectName(), item->property("text").toString()));
        TapItem(item);
        Step();
    }

    void TapItem(QQuickItem* item)
    {
        Tap(item);
        NoteALogout();
    }

    /// Logging out deletes the requests that wait, whatever tap or key led to it.
    void NoteALogout()
    {
        const bool hasPlayer = Vantorra::UserMethods::Player() != nullptr;
        if (std::exchange(m_hasPlayer, hasPlayer) && !hasPlayer)
            GiveUpTheUnsentRounds();
    }

    /// With the network down there is no asking the backend, and every round so far may be among the deleted.
    void GiveUpTheUnsentRounds()
    {
        int given = 0;
        for (PlayedRound& played : m_rounds) {
            if (!played.givenUp && (m_networkDown || !AsTheBackendKnows(played).first)) {
                played.givenUp = true;
                ++given;
            }
        }
        if (given > 0)
            Remember(QString("logging out gives up %1 rounds that may not have been sent").arg(given));
    }

    void TapNothing()
    {
        const QSize size = Engine::Scene::Root()->window()->size();
        const QPointF point = Engine::WindowToWorld({Between(0, size.width()), Between(0, size.height())});
        Remember(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
        TouchDown(point);
        TouchUp();
    }

    void PressBackKey()
    {
        Remember("back");
        PressBack();
    }

    void TypeIntoAField()
    {
        if (!FocusedField()) {
            std::vector<QQuickItem*> items = TappablesInView();
            std::erase_if(items, [](const QQuickItem* item) { return !item->inherits("QQuickTextInput"); });
            if (items.empty())
                return TapSomething();
            Remember(QString("tap the field %1").arg(items.front()->objectName()));
            Tap(AnyOf(items));
        }
        static const QStringList kTexts = {"anna",
                                           "secret",
                                           "Hello!",
                                           "x",
                                           "ÆØÅ ñ 😀",
                                           "<b>bold</b>",
                                           "   ",
                                           "player@example.org",
                                           "1234567890123456789012345678901234567890"};
        const QString text = kTexts[Below(int(kTexts.size()))];
        Remember("type \"" + text + "\"");
        Type(text);
        if (Chance(0.3)) {
            Remember("return");
            PressKey(Qt::Key_Return);
        }
    }

    void TraceOnTheBoard()
    {
        if (Chance(0.5) && GameResultData::Instance() && GameResultData::Instance()->board) {
            Remember("trace a word");
            TraceWords(1);
            return;
        }
        // A path through neighbours, or now and then through any tiles at all.
        std::vector<int> ids = TileIdsInPlay();
        const bool wild = Chance(0.2);
        std::vector<int> path = {AnyOf(ids)};
        for (int length = 1 + Below(6); int(path.size()) < length;) {
            std::vector<int> next = ids;
            std::erase_if(next, [&](int id) {
                const int from = path.back();
                const bool neighbour = std::abs(id / 4 - from / 4) <= 1 && std::abs(id % 4 - from % 4) <= 1;
                return std::ranges::find(path, id) != path.end() || (!wild && !neighbour);
            });
            if (next.empty())
                break;
            path.push_back(AnyOf(next));
        }
        QStringList names;
        for (const int id : path)
            names.append(QString::number(id));
        Remember("trace " + names.join('-'));
        TraceTiles(path);
    }

    void Scroll()
    {
        const QSize size = Engine::Scene::Root()->window()->size();
        const QPointF from = Engine::WindowToWorld({Between(40, size.width() - 40), Between(200, size.height() - 200)});
        const QPointF by(Between(-100, 100), Between(-600, 600));
        const Seconds duration{Between(0.1, 0.6)};
        Remember(QString("drag by %1, %2").arg(by.x()).arg(by.y()));
        Drag(from, by, duration);
    }

    void WaitAWhile()
    {
        const Seconds duration{Chance(0.1) ? Between(10, 60) : Between(0.1, 4)};
        Remember(QString("wait %1 s").arg(duration.count()));
        Wait(duration);
    }

    void LogInIfLoggedOut()
    {
        LogInIfLoggedOut(kLoginAtOnce);
    }

    void LogInIfLoggedOut(Seconds patience)
    {
        if (TopScreen() != "LoginView")
            return WaitAWhile();
        Remember("log in as " + m_player);
        Vantorra::UserMethods::LoginWithUsername(m_player, "secret", {});
        OpenHomeOnceLoggedIn(patience);
    }

    void OpenHomeOnceLoggedIn(Seconds patience = kLoginAtOnce)
    {
        if (Eventually([] { return Vantorra::UserMethods::IsLoggedIn(); }, patience))
            MainViewController::Open();
    }

    void RegisterAnew()
    {
        m_player = QString("anna%1").arg(++m_accountsMade);
        Remember("register as " + m_player);
        Vantorra::UserMethods::RegisterUser(m_player, "secret", std::nullopt, {});
        OpenHomeOnceLoggedIn();
    }

    void ChangeTheWeather()
    {
        const int roll = Below(6);
        if (roll == 0) {
            Remember("clear skies");
            backend.ClearFaults();
            return;
        }
        if (roll == 1) {
            const double share = Between(0.05, 0.5);
            Remember(QString("a share of %1 of the requests meets a fault").arg(share));
            backend.SetSlowness(Backend::Duration(Below(8000)));
            backend.SetFaultRate(share, m_dice());
            return;
        }
        const auto fault =
            std::array{TestBackend::Fault::Slow, TestBackend::Fault::Fail, TestBackend::Fault::Drop}[roll % 3];
        const int count = 1 + Below(4);
        Remember(QString("the next %1 requests meet fault %2").arg(count).arg(int(fault)));
        backend.InjectFault(fault, count);
    }

    void ToggleTheNetwork()
    {
        if (m_networkDown) {
            Remember("network back");
            backend.Start();
        } else {
            Remember("network lost");
            backend.Stop();
        }
        m_networkDown = !m_networkDown;
    }

    void Restart()
    {
        Remember("restart");
        RestartApp();
        Wait(1s);
    }

    /// Notes the rounds that have been played to their end, as the results of one come up.
    void NoteScreen()
    {
        const QString screen = TopScreen();
        if (screen == "GameOverView" && m_lastScreen != screen && AbstractGameController::isNormalGameMode()) {
            const GameResultData& record = *GameResultData::Instance();
            if (record.game && record.game->id > 0 && record.currentGameRound) {
                const Vantorra::Game& game = *record.game;
                const QString seen = QString("type %1, state %2, round %3, opponent %4")
                                         .arg(game.type)
                                         .arg(int(game.state))
                                         .arg(game.round)
                                         .arg(game.Opponent() ? game.Opponent()->userId : 0);
                // Whoever plays: the player may have registered anew, or renamed themselves, by typing into forms.
                const auto me = Vantorra::UserMethods::Player();
                m_rounds.push_back({record.game->id, record.currentGameRound->round, me ? me->userId : 0,
                                    g_actionsSinceCheck.size(), seen.toStdString()});
            }
        }
        ++m_visits[screen];
        m_actionsOnScreen = screen == m_lastScreen ? m_actionsOnScreen + 1 : 0;
        if (m_actionsOnScreen == 0)
            m_arrival = Engine::Clock::Now().toMSecsSinceEpoch();
        m_lastScreen = screen;
    }

    /// A screen on which the player has stayed long must have a way elsewhere: the back key, or something to tap.
    void CheckForAWayOut()
    {
        if (m_actionsOnScreen < kActionsOnAScreen
            || Engine::Clock::Now().toMSecsSinceEpoch() - m_arrival < kPatienceOnAScreenMs)
            return;
        const QString stuck = TopScreen();
        const auto left = [&] { return Eventually([&] { return TopScreen() != stuck; }, 3s); };
        Remember("looks for the way out");
        PressBack();
        if (left())
            return;
        std::vector<QQuickItem*> items = TappablesInView();
        std::ranges::shuffle(items, m_dice);
        for (QQuickItem* item : items) {
            // A tap may change what is in view.
            if (const auto now = TappablesInView(); std::ranges::find(now, item) == now.end())
                continue;
            Remember(QString("tap %1 \"%2\" to leave").arg(item->objectName(), item->property("text").toString()));
            TapItem(item);
            if (left())
                return;
        }
        // The login screen holds its forms, so no tap leaves it: logging in does, once the network lets it.
        if (stuck == "LoginView") {
            Remember("clear skies, to log in and leave");
            backend.ClearFaults();
            if (std::exchange(m_networkDown, false))
                backend.Start();
            // Requests that met failures just now make the queue pause before it tries again, a login too.
            LogInIfLoggedOut(kLoginAfterFailures);
            if (left())
                return;
            // Typing into the account settings may have renamed the player or given them another password.
            RegisterAnew();
            if (left())
                return;
        }
        FAIL() << "There is no way out of " << stuck.toStdString()
               << ", showing: " << TextsInView().join(" | ").toStdString() << "\n"
               << Story();
    }

    void EndTheRun()
    {
        if (HasFatalFailure())
            return;
        CheckTheRoundsArrived();
        std::cout << "Random player: " << m_done << " actions, " << m_roundsPlayed << " rounds played, "
                  << backend.FaultsMet() << " requests met a fault; actions by screen:";
        for (const auto& [screen, count] : m_visits)
            std::cout << " " << screen.toStdString() << " " << count;
        std::cout << std::endl;
    }

    /// The game and the round of each played round whose request the device still keeps for the server, with the
    /// player whose request it is.
    static std::map<std::pair<qint64, int>, qint64> RoundsStoredOnTheDevice()
    {
        std::map<std::pair<qint64, int>, qint64> rounds;
        auto* store = Vantorra::VantorraHost::QueueExecutor().Persistence();
        if (!store)
            return rounds;
        const auto stored = store->Get(TessaroConnector::QueueExecutor::PersistedRequestKey,
                                       std::make_shared<TessaroConnector::PersistedRequests>());
        for (const auto& request : stored->Requests) {
            if (!request->URI().endsWith("playRound"))
                continue;
            const auto sent = TessaroConnector::FromJson<Vantorra::RequestPlayRound>(request->Json());
            if (sent.round)
                rounds.emplace(std::pair(sent.round->gameId, sent.round->round), request->userId());
        }
        return rounds;
    }

    /// Whether the backend has the player's turn of the round, or owes it nothing, and how the game stands there.
    std::pair<bool, std::string> AsTheBackendKnows(const PlayedRound& played)
    {
        bool known = false;
        std::string found = "no such game";
        backend.Transact([&](Backend::World& world) {
            const auto game = Backend::Games::Find(world, played.gameId);
            if (!game)
                return;
            if (std::ranges::find(game->players, played.player) == game->players.end()) {
                found = "a game of players " + std::to_string(game->players[0]) + " and "
                    + std::to_string(game->players[1]) + ", not of " + std::to_string(played.player);
                return;
            }
            const auto& turns = game->turns[std::size_t(played.round)];
            // Offline, the player may go on in a game that has ended meanwhile, by a resignation; the later round is
            // refused then, as one that never began.
            const bool endedBefore = game->state == Backend::GameState::Finished && played.round > game->round;
            known = endedBefore || turns[std::size_t(game->SeatOf(played.player))].done;
            found = "player " + std::to_string(played.player) + "'s game, state " + std::to_string(int(game->state))
                + ", round " + std::to_string(game->round) + ", turns done " + std::to_string(turns[0].done)
                + std::to_string(turns[1].done);
        });
        return {known, found};
    }

    /// With the network back and steady, every round that was played to its end reaches the backend.
    void CheckTheRoundsArrived()
    {
        Remember("the network comes back and holds");
        backend.ClearFaults();
        if (std::exchange(m_networkDown, false))
            backend.Start();
        // Stored requests go out at the next launch, and a waiting queue tries again after a while.
        RestartApp();
        Wait(90s);
        // A name or a password typed into the account settings may have stopped the stored login from working.
        if (TopScreen() == "LoginView") {
            LogInIfLoggedOut();
            Wait(90s);
        }
        NoteTheLog();
        // The rounds that the device still stores wait for their player's next login, unless that player is in.
        std::set<std::pair<qint64, int>> waiting;
        const auto me = Vantorra::UserMethods::Player();
        const Backend::UserId loggedIn = Vantorra::UserMethods::IsLoggedIn() && me ? me->userId : 0;
        for (const auto& [round, owner] : RoundsStoredOnTheDevice()) {
            if (loggedIn == 0 || (owner != 0 && owner != loggedIn))
                waiting.insert(round);
        }
        for (const PlayedRound& played : m_rounds) {
            const auto [known, found] = AsTheBackendKnows(played);
            if (!known && (played.givenUp || waiting.contains({played.gameId, played.round})))
                continue;
            EXPECT_TRUE(known) << "Round " << played.round << " of game " << played.gameId
                               << " was played to its end, but the backend does not know it (" << found
                               << "; the app had " << played.seenByTheApp << ").\n"
                               << StoryOf(played);
        }
        m_roundsPlayed += int(m_rounds.size());
        m_rounds.clear();
        g_actionsSinceCheck.clear();
        std::cout << "Random player: " << m_done + 1 << " actions so far, " << m_roundsPlayed
                  << " rounds played and checked" << std::endl;
    }

    const std::uint64_t m_seed;
    const int m_actions;
    std::mt19937_64 m_dice;
    QString m_player = "anna";
    int m_accountsMade = 0;
    int m_done = 0;
    bool m_networkDown = false;
    bool m_hasPlayer = true;
    QString m_lastScreen;
    int m_actionsOnScreen = 0;
    qint64 m_arrival = 0;
    std::vector<PlayedRound> m_rounds;
    int m_roundsPlayed = 0;
    std::map<QString, int> m_visits;
};

TEST_F(RandomPlayer, SurvivesAnythingAPlayerAndTheNetworkDo)
{
    Play();
}

} // namespace
} // namespace Vorlex
