/*
 * Turns games into the JSON that the app gets. The view without boards is the base: GameView adds
 * the parsed boards to it, while GameTextWithStoredBoards joins the stored board texts to its dump
 * without parsing them. PlayerViews keeps the players' views, so that a list of games builds each
 * one once per player and language.
 */
#include "backend/games/GameViews.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/World.h"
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

// Seats count from 0 and the wire's names from 1: seat 0 gives `player1`, and so `player1Done` and
// `player1Score`.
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
        // Until a turn is done, its moves and times are left out altogether, whereas its score is
        // sent even then.
        if (turn.done) {
            view[SeatName(seat) + "Moves"] = turn.moves;
            view[SeatName(seat) + "MoveTimes"] = turn.moveTimes;
        }
    }
    return view;
}

} // namespace

const Json& PlayerViews::Of(World& world, UserId player, int language)
{
    // The language is part of the key because PublicView depends on it: a player met in games of
    // two languages gets two entries.
    auto [view, isNew] = m_views.try_emplace({player, language});
    if (isNew) {
        const auto user = Users::Find(world, player);
        // A player who is not found, as when the seat is still open, is shown as an object with
        // nothing but a `userId` of -1.
        view->second = user ? PublicView(world, *user, language) : Json{{"userId", Game::kNobody}};
    }
    return view->second;
}

Json GameView(World& world, const Game& game)
{
    const auto boards = Games::BoardsOf(world, game.id);
    // A single game cannot be shown without its boards, so this fails the request, where a list
    // just leaves the game out.
    if (!boards)
        throw ApiError(ApiError::kEntityNotFound, "the game's boards cannot be read");
    Json view = GameViewWithoutBoards(world, game);
    AddBoards(view, *boards);
    return view;
}

Json GameViewWithoutBoards(World& world, const Game& game)
{
    // These views last for this one call; a caller with several games passes its own PlayerViews
    // to share them.
    PlayerViews players;
    return GameViewWithoutBoards(world, game, players);
}

Json GameViewWithoutBoards(World& world, const Game& game, PlayerViews& players)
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
        view[SeatName(seat) + "User"] = players.Of(world, game.players[seat], game.language);
        view[SeatName(seat) + "Score"] = game.scores[seat];
    }
    for (int round = 0; round < Game::kRounds; ++round)
        view["rounds"].push_back(RoundView(game, round));
    // Stamped before any boards are added, so the stamp is made from a view without them. The
    // lists compare this same form with what the app holds.
    return Caching::Stamped(std::move(view));
}

// Needs a view that already has its `rounds`; the board at index 1 goes into the round at index 1.
void AddBoards(Json& view, std::span<const GameBoard> boards)
{
    for (std::size_t round = 0; round < boards.size(); ++round)
        view["rounds"][round]["board"] = boards[round];
}

std::optional<std::string> GameTextWithStoredBoards(World& world, Json view, GameId id)
{
    const auto boards = Games::BoardTextsOf(world, id);
    if (!boards)
        return std::nullopt;
    // Taken out of the view so that its dump lacks them; they are written again below, each with
    // its board.
    Json rounds = std::move(view.at("rounds"));
    view.erase("rounds");

    // Each of the two dumps is an object; its closing brace makes way for the members that follow.
    std::string text = view.dump();
    // For example, {"id":7} becomes {"id":7, and the rounds follow. This needs an object with at
    // least one member, or the comma would come straight after the opening brace.
    text.back() = ',';
    text += R"("rounds":[)";
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        if (round > 0)
            text += ',';
        text += rounds[round].dump();
        // A round without a stored board keeps the closing brace of its dump and goes out with no
        // `board`.
        if (round < boards->size()) {
            text.back() = ',';
            text += R"("board":)" + (*boards)[round] + '}';
        }
    }
    // Closes the list of rounds and the game's object, whose own brace was replaced above.
    return text + "]}";
}

} // namespace Backend
