/*
 * Plays rounds by real input on the board that is on screen. The words come from solving the board
 * in GameResultData, the points to drag over from the board found in the scene, so both must
 * belong to the same round. TraceWords and TraceLongestWord end in TraceTiles, which turns tile
 * ids into world points. PlayRound joins the pieces in the order they need: round open, words
 * traced, clock run down, next screen reached.
 */
#include "tests/journeys/Device.h"

#include "game/board/BoardInputController.h"
#include "game/board/TileController.h"
#include "game/clock/TimeController.h"
#include "game/record/GameResultData.h"
#include "game/rules/Solver.h"

#include <algorithm>

namespace Testing {

using namespace Engine;
using namespace Vorlex;

namespace {

// Passes over a board that has no tiles yet or takes no input; null when none is left.
BoardController* FindBoardInPlay()
{
    for (const BoardInputController* input : Scene::FindObjectsOfType<BoardInputController>()) {
        auto* board = GetComponent<BoardController>(input->Item());
        if (input->IsEnabled() && !board->Tiles().empty())
            return board;
    }
    return nullptr;
}

BoardController& BoardInPlay()
{
    if (BoardController* board = FindBoardInPlay())
        return *board;
    throw std::runtime_error("There is no board to trace on");
}

} // namespace

std::vector<int> Device::TileIdsInPlay()
{
    std::vector<int> ids;
    if (const BoardController* board = FindBoardInPlay()) {
        for (const TileController* tile : board->Tiles())
            ids.push_back(tile->Id());
    }
    return ids;
}

std::vector<QPointF> Device::TilePoints(const std::vector<int>& tileIds)
{
    std::vector<QPointF> points;
    for (const int id : tileIds)
        points.push_back(BoardInPlay().GetTileFromId(id)->Position());
    return points;
}

void Device::TraceTiles(const std::vector<int>& tileIds)
{
    Trace(TilePoints(tileIds));
}

void Device::TraceWords(int count)
{
    const GameResultData& record = *GameResultData::Instance();
    std::vector<SolvedWord> words = Solver::FindAllWords(*record.board);
    // Compared by letters and not by path, so another path to a word already found is dropped too.
    std::erase_if(words, [&](const SolvedWord& word) {
        return record.allCollectedWords.contains(QString::fromStdString(record.board->WordForSequence(word.Sequence)));
    });
    std::ranges::stable_sort(words, std::greater(), &SolvedWord::TotalScore);
    // A count above the words left is cut down to them.
    words.resize(std::min(words.size(), std::size_t(count)));
    for (const SolvedWord& word : words)
        TraceTiles(word.Sequence);
}

void Device::TraceLongestWord()
{
    const Board& board = *GameResultData::Instance()->board;
    const std::vector<SolvedWord> words = Solver::FindAllWords(board);
    // Needs a board with at least one word; among equally long words the first is taken.
    TraceTiles(std::ranges::max(words, {}, [&](const SolvedWord& word) {
                   return QString::fromStdString(board.WordForSequence(word.Sequence)).size();
               }).Sequence);
}

testing::AssertionResult Device::GoOnToStatistics()
{
    Wait(8s);
    Tap("Tap to continue");
    Wait(4s);
    if (TopScreen() == "LevelUpView")
        Tap("Continue");
    return Reaches("StatsView");
}

void Device::WaitForTimeOut()
{
    for (Seconds waited{}; TimeController::GetTime() >= 0.5s; waited += 0.25s) {
        if (waited > 300s)
            throw std::runtime_error("The round's clock does not run");
        Step(0.25s);
    }
}

int Device::PlayRound(int words)
{
    if (const auto isOpen = Reaches("GameView"); !isOpen)
        throw std::runtime_error(std::string("No round has opened. ") + isOpen.message());
    TraceWords(words);
    WaitForTimeOut();
    // The second TopScreen() is read only after the round's screen has gone, so it names the
    // screen that followed.
    EXPECT_TRUE(Eventually([] { return TopScreen() != "GameView"; }) && Reaches(TopScreen()));
    return GameResultData::Instance()->totalScore;
}

} // namespace Testing
