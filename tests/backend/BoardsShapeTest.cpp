/*
 * Checks IsBoardsShaped, which tells the board texts that can be passed on as they are stored from
 * those that must be read first. A table of hand-written texts covers both verdicts, and a running
 * backend then supplies the boards of a game it has just created, so that the check and the writer
 * of the records stay in step.
 */
#include "tests/backend/BackendTest.h"

#include "backend/games/BoardsShape.h"

namespace Backend {
namespace {

/// The texts that a list of games passes on as they are stored, and those that it must read first.
TEST(BoardsShape, IsThatOfTheBoardsThatThisServerWrites)
{
    // A false case need not be bad JSON: a further member, another order of members or a single
    // space is enough, since one exact form is accepted.
    const std::pair<std::string, bool> cases[] = {
        {R"([])", true},
        {R"([{"board":["A","É"],"bonus":["","DL"],"words":["AB","\"\\\u001f\n"]}])", true},
        {R"([{"board":["A"],"bonus":[""],"words":[]},{"board":[],"bonus":[],"words":["ÅÄ","日本","😀"]}])", true},
        {R"([{"board":["A"],"bonus":[""],"words":[],"seed":7}])", false},
        {R"([{"bonus":[""],"board":["A"],"words":[]}])", false},
        {R"([ {"board":["A"],"bonus":[""],"words":[]}])", false},
        {R"([{"board":["A"],"bonus":[""]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":"AB"}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[1]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[["AB"]]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":[]},5])", false},
        {R"({"board":["A"],"bonus":[""],"words":[]})", false},
        {R"([{"board":["A"],"bonus":[""],"words":[]}]x)", false},
        {R"([{"board":["A"],"bonus":[""],"words":["AB)", false},
        {R"([{"board":["A"],"bonus":[""],"words":["\ud800"]}])", false},
        {R"([{"board":["A"],"bonus":[""],"words":["\x"]}])", false},
        {"[{\"board\":[\"\xff\"],\"bonus\":[],\"words\":[]}]", false},
        {"[{\"board\":[\"\xed\xa0\x80\"],\"bonus\":[],\"words\":[]}]", false},
        {"[{\"board\":[\"\xc3\"],\"bonus\":[],\"words\":[]}]", false},
        {"[{\"board\":[\"\t\"],\"bonus\":[],\"words\":[]}]", false},
        {"", false},
    };
    for (const auto& [text, shaped] : cases) {
        EXPECT_EQ(IsBoardsShaped(text), shaped) << text;
        // An implication: valid JSON may be refused, but a text that is accepted must parse.
        EXPECT_TRUE(!shaped || Json::accept(text)) << "read as it is passed on: " << text;
    }
}

class StoredBoards : public BackendTest { };

/// Else every list would read each game's boards whole.
TEST_F(StoredBoards, HaveTheShapeOfBoards)
{
    // No round has been played yet, so the boards must be stored by the time the game is accepted.
    const GameId game = StartGame();
    backend.Transact([&](World& world) {
        EXPECT_TRUE(IsBoardsShaped(world.db.Text("SELECT doc FROM boards WHERE game_id = ?", {game}).value()));
    });
}

} // namespace
} // namespace Backend
