/*
 * Brings the app to a round on a fixed board for the tests that build on it. StartRound() goes
 * through OpenRound() and Launch(), so a test calls only the last stage that it needs.
 * StartRandomGame() takes a game from the backend instead, with Settle() between its steps so that
 * each one sees the answers to the one before.
 */
#include "tests/game/RoundTest.h"

#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/CachedGames.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"

#include <QFileInfo>

namespace Testing {

using namespace Vorlex;

int HeardSounds::Load(const QString& path)
{
    EXPECT_TRUE(Engine::Resources::Get().Locate(path)) << path.toStdString();
    // The id is the index in m_loaded, where Play() looks the name up, so entries must keep their
    // places.
    m_loaded.append(QFileInfo(path).baseName());
    return int(m_loaded.size()) - 1;
}

void HeardSounds::Play(int soundId)
{
    if (!m_isMuted)
        m_played.append(m_loaded.at(soundId));
}

void RoundTest::Settle()
{
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
}

std::shared_ptr<Vantorra::Game> RoundTest::StartRandomGame()
{
    using Vantorra::GameMethods;
    GameMethods::RequestRandomOpponent(0);
    Settle();
    // Gives a sample player time to take up the request; lists fetched earlier could lack the
    // game.
    SkipTime(10min);
    GameMethods::GetAllGameLists();
    Settle();
    return GameMethods::GetGamesFromGameList(Vantorra::CachedGames::ReadList(Vantorra::GameListType::GAMES)).at(0);
}

void RoundTest::Launch()
{
    if (std::exchange(m_isLaunched, true))
        return;
    LaunchApp();
    Wait(3s);
}

std::shared_ptr<Vantorra::Game> RoundTest::ServerGame()
{
    auto board = std::make_shared<Vantorra::GameBoard>();
    // One character per tile, row by row, so the index is the tile's id: in the bonuses, V at
    // index 6 falls on the S and T at 11 on the Z.
    for (const QChar letter : QString("WORDCASEMGIZTEBP"))
        board->board.push_back(letter);
    for (const QChar bonus : QString("D     V    T  W "))
        board->bonus.push_back(bonus);
    board->words = {"WORD", "RED", "CASE", "GAME", "WORSED", "BIG", "ZIP", "MET", "OR"};

    auto game = std::make_shared<Vantorra::Game>();
    game->rounds = {std::make_shared<Vantorra::GameRound>()};
    game->rounds[0]->board = board;
    return game;
}

void RoundTest::OpenRound(GameMode mode, std::shared_ptr<Vantorra::Game> game)
{
    Launch();
    GameController::Open(std::move(game), mode);
    ASSERT_TRUE(Reaches("GameView"));
}

void RoundTest::StartRound(GameMode mode, std::shared_ptr<Vantorra::Game> game)
{
    OpenRound(mode, std::move(game));
    ASSERT_TRUE(Eventually([this] { return Find<TimeController>("GameView")->isTimeRunning; }));
}

BoardController& RoundTest::BoardOnScreen()
{
    return *Engine::GetComponentInChildren<BoardController>(Find("GameView"));
}

} // namespace Testing
