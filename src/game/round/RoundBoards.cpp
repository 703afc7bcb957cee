/*
 * Makes a round's board, either from a random choice or from what the server sent. A server board
 * that cannot be built is logged and comes back as null, so callers have to check for it.
 */
#include "game/round/RoundBoards.h"

#include "framework/core/Debug.h"
#include "game/rules/PracticeBoard.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/Dice.h"

namespace Vorlex::RoundBoards {
namespace {

std::vector<std::string> InUtf8(const Vantorra::List<QString>& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

} // namespace

std::shared_ptr<Board> FromSeed()
{
    return std::make_shared<Board>(GeneratePracticeBoard([](int count) { return Engine::Dice::Get().bounded(count); }));
}

std::shared_ptr<Board> FromServer(const Vantorra::Game& game, const Vantorra::GameRound* round)
{
    // The board is optional within a round, so both have to be there before it is read.
    if (!round || !round->board)
        return nullptr;
    const Vantorra::GameBoard& sent = *round->board;
    auto board = std::make_shared<Board>();
    // The bonuses go before the letters. All three lists have the same type, so the compiler would
    // not notice a swap.
    const auto refusal =
        board->GenerateBoard(game.language, InUtf8(sent.bonus), InUtf8(sent.board), InUtf8(sent.words));
    if (!refusal)
        return board;
    Framewell::Debug::LogError(QString::fromStdString(std::string(refusal->message)));
    return nullptr;
}

} // namespace Vorlex::RoundBoards
