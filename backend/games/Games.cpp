/*
 * Keeps each game as a JSON document in `games`, beside columns that repeat the fields the queries
 * filter and sort by, and its boards as one JSON array in `boards`. Games are read from the
 * document alone, so columns and document have to be written together, which Save does for new and
 * changed games alike. The boards are written once, on insertion, and can be read back parsed or
 * as the text of each element.
 */
#include "backend/games/Games.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"

namespace Backend {

template <>
inline constexpr Shelf kShelf<Game>{.table = "games"};
template <>
inline constexpr Shelf kShelf<std::vector<GameBoard>>{.table = "boards"};

} // namespace Backend

namespace Backend::Games {
namespace {

/// The texts of the elements of a JSON array, which must be as compact as a dump writes it.
std::vector<std::string> ElementsOf(std::string_view array)
{
    std::vector<std::string> elements;
    // Position 0 is the outer bracket. In `[{"a":1},{"b":2}]` the comma at 8 has depth 1 and ends
    // `{"a":1}`; commas inside an element lie deeper or in a text.
    std::size_t start = 1;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < array.size(); ++at) {
        const char letter = array[at];
        if (inText) {
            // An escape takes the next character with it, so that an escaped quote does not end
            // the text.
            at += letter == '\\';
            inText = letter != '"';
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if ((letter == ']' || letter == '}') && --depth == 0 && at > start) {
            // The outer bracket ends the last element. For `[]`, `at` equals `start` here and
            // nothing is added.
            elements.emplace_back(array.substr(start, at - start));
        } else if (letter == ',' && depth == 1) {
            elements.emplace_back(array.substr(start, at - start));
            start = at + 1;
        }
    }
    return elements;
}

} // namespace

void Insert(World& world, Game& game)
{
    // Save only updates, so the row has to exist, and its id be known, before it runs.
    game.id = world.db.Number("INSERT INTO games DEFAULT VALUES RETURNING id").value();
    Save(world, game);

    std::vector<GameBoard> boards;
    for (int round = 0; round < Game::kRounds && !game.IsTeamInvitation(); ++round)
        boards.push_back(world.boards.Deal(game.language, round, world.random));
    // A team invitation gets a row too, with an empty array. Called without an indent, `dump`
    // writes the compact form that ElementsOf relies on.
    world.db.Run("INSERT INTO boards VALUES (?, ?)", {game.id, Json(boards).dump()});
}

void Save(World& world, Game& game)
{
    game.Touch(world.now);
    world.db.Run(
        "UPDATE games SET player1 = ?, player2 = ?, state = ?, language = ?, updated = ?, doc = ? WHERE id = ?",
        {game.players[0], game.players[1], static_cast<int>(game.state), game.language, game.lastUpdated,
         Json(game).dump(), game.id});
}

void Remove(World& world, GameId id)
{
    world.db.Run("DELETE FROM games WHERE id = ?", {id});
}

std::optional<Game> Find(World& world, GameId id)
{
    return LoadOne<Game>(world, "SELECT doc FROM games WHERE id = ?", {id});
}

Game GetOwn(World& world, GameId id, UserId player)
{
    auto game = Find(world, id);
    if (!game)
        throw ApiError(ApiError::kEntityNotFound, "no such game");
    if (std::ranges::count(game->players, player) == 0)
        throw ApiError(ApiError::kWrongUser, "the game is other players'");
    return std::move(*game);
}

std::vector<GameBoard> BoardsOf(World& world, GameId id)
{
    return LoadOne<std::vector<GameBoard>>(world, "SELECT doc FROM boards WHERE game_id = ?", {id}).value();
}

std::vector<std::string> BoardTextsOf(World& world, GameId id)
{
    return ElementsOf(world.db.Text("SELECT doc FROM boards WHERE game_id = ?", {id}).value());
}

std::vector<Game> OfPlayer(World& world, UserId player, GameState state, int limit)
{
    // `?1` is the player in both places; the plain marks after it take the second and third value.
    return LoadAll<Game>(
        world, "SELECT doc FROM games WHERE (player1 = ?1 OR player2 = ?1) AND state = ? ORDER BY updated DESC LIMIT ?",
        {player, static_cast<int>(state), limit});
}

std::vector<Game> WaitingFor(World& world, UserId invited, int language)
{
    // Team invitations are not told apart here, which is why Ask checks for them.
    return LoadAll<Game>(world, "SELECT doc FROM games WHERE player2 = ? AND state = ? AND language = ? ORDER BY id",
                         {invited, static_cast<int>(GameState::Request), language});
}

} // namespace Backend::Games
