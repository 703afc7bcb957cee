#include "backend/games/GameViews.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/games/GameJson.h"
#include "backend/games/Games.h"
#include "backend/wire/Caching.h"

namespace Backend {
namespace {

int DictionaryVersion(int language)
{
    using enum Vorlex::BoardConstants::Language;
    const auto named = Vorlex::BoardConstants::LanguageForIndex(language);
    return named == Dutch || named == Danish || named == Swedish ? 2 : 1;
}

std::string SeatName(int seat)
{
    return "player" + std::to_string(seat + 1);
}

Json RoundView(const Game& game, int round)
{
    Json view{
        {"gameId", game.id},
        {"round", round},
        {"languageId", game.language},
        {"dictionaryVersion", DictionaryVersion(game.language)},
    };
    for (const int seat : {0, 1}) {
        const Turn& turn = game.turns[round][seat];
        view[SeatName(seat) + "Done"] = turn.done;
        view[SeatName(seat) + "Score"] = turn.score;
        if (turn.done) {
            view[SeatName(seat) + "Moves"] = turn.moves;
            view[SeatName(seat) + "MoveTimes"] = turn.moveTimes;
        }
    }
    return view;
}

} // namespace

Json GameView(World& world, const Game& game)
{
    Json view = GameViewWithoutBoards(world, game);
    AddBoards(view, Games::BoardsOf(world, game.id));
    return view;
}

Json GameViewWithoutBoards(World& world, const Game& game)
{
    Json view{
        {"id", game.id},
        {"applicationId", kApplicationId},
        {"language", game.language},
        {"dictionaryVersion", DictionaryVersion(game.language)},
        {"type", game.type},
        {"state", game.state},
        {"round", game.round},
        {"lastUpdated", game.lastUpdated},
        {"randomOpponent", game.randomOpponent},
        {"chatConversation", {{"conversationId", game.id}, {"lastUpdated", game.lastUpdated}, {"messages", game.chat}}},
    };
    for (const int seat : {0, 1}) {
        const auto user = Users::Find(world, game.players[seat]);
        view[SeatName(seat) + "User"] =
            user ? PublicView(world, *user, game.language) : Json{{"userId", Game::kNobody}};
        view[SeatName(seat) + "Score"] = game.scores[seat];
    }
    for (int round = 0; round < Game::kRounds; ++round)
        view["rounds"].push_back(RoundView(game, round));
    return Caching::Stamped(std::move(view));
}

void AddBoards(Json& view, std::span<const GameBoard> boards)
{
    for (std::size_t round = 0; round < boards.size(); ++round)
        view["rounds"][round]["board"] = boards[round];
}

} // namespace Backend
