// A game as the server sends it, with the board of each of its rounds: its letters, which may be several to a tile,
// its bonuses and its words, as the app makes the board of a round from them. A board that the app made it keeps as
// it keeps a round in play, and what it keeps makes the same board after a restart.

#include "connector/wire/Tessaro.h"
#include "game/round/KeptRound.h"
#include "game/round/RoundBoards.h"
#include "game/rules/FileReader.h"
#include "gameserver/model/games/Game.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace Vorlex;

void MakeBoards(const Vantorra::Game& game)
{
    for (const auto& round : game.rounds) {
        const std::shared_ptr<Board> board = RoundBoards::FromServer(game, round.get());
        if (!board)
            continue;
        for (const std::string& word : board->words)
            std::ignore = board->Prefixes().contains(word);

        KeptRound kept;
        kept.KeepBoard(*board);
        const std::shared_ptr<Board> remade = kept.MakeBoard();
        // Without words only the dictionary of the stored language can judge the board, and a kept one is refused.
        if (kept.words.empty() && BoardConstants::LanguageForIndex(kept.language) != FileReader::StoredLanguage())
            continue;
        if (!remade)
            Fuzz::Fail("a board that the server sent is refused once it is kept");
        KeptRound again;
        again.KeepBoard(*remade);
        if (again.letters != kept.letters || again.bonuses != kept.bonuses || remade->words != board->words)
            Fuzz::Fail("a kept board makes another board");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get().StartGameServer();
    Fuzz::Refusing<TessaroConnector::JsonError>(
        [&] { MakeBoards(*TessaroConnector::Tessaro::DeserializeResponse<Vantorra::Game>(Fuzz::Text(data, size))); });
    return 0;
}
