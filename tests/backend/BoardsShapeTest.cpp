#include "tests/backend/BackendTest.h"

#include "backend/games/BoardsShape.h"

namespace Backend {
namespace {

/// The texts whose shape a list of games takes on trust, and those it must read before it passes them on.
TEST(BoardsShape, TellsBoardsFromTextsOfAnotherShape)
{
    const std::pair<const char*, bool> cases[] = {
        {R"([])", true},
        {R"([{"board":["A"],"bonus":[""],"words":["AB","BA"]}])", true},
        {R"([{"words":[],"bonus":[],"board":[],"dealt":{"by":[1,{"x":null}]},"seed":7}])", true},
        {R"([{"board":["A"],"bonus":[""]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":"AB"}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[1]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[["AB"]]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[]},5])", false},
        {R"({"board":["A"],"bonus":[""],"words":[]})", false},
        {R"([{"board":["A"],"bonus":[""],"words":[]}])"
         "x",
         false},
        {R"([{"board":["A"],"bonus":[""],"words":["AB)", false},
        {"[{\"board\":[\"\xff\"],\"bonus\":[],\"words\":[]}]", false},
        {"", false},
    };
    for (const auto& [text, shaped] : cases)
        EXPECT_EQ(IsBoardsShaped(text), shaped) << text;
}

class StoredBoards : public BackendTest { };

/// Else every list would read each game's boards whole.
TEST_F(StoredBoards, HaveTheShapeOfBoards)
{
    const GameId game = StartGame();
    backend.Transact([&](World& world) {
        EXPECT_TRUE(IsBoardsShaped(world.db.Text("SELECT doc FROM boards WHERE game_id = ?", {game}).value()));
    });
}

} // namespace
} // namespace Backend
