/*
 * Builds the tiles of a board, lights paths on them and takes them away again. CreateBoard() has
 * to run before letters and bonuses are set, because those go to the tiles in m_tileArray.
 * Flashing and dropping continue after their call returns, through a routine and delayed invokes.
 * RemoveExistingTiles() ends all of these, so nothing begun on one board reaches the next.
 */
#include "game/board/BoardController.h"

#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr Seconds kFlashDuration = 0.5s;
constexpr Seconds kAnimatedFlashRest = 0.2s;
constexpr Seconds kDropDelay = 0.2s;
// Longer than the 1.5 s turn and the 1 s longest fall of a tile, so no tile is removed while it
// still moves.
constexpr Seconds kDropDuration = 2s;

} // namespace

void BoardController::ShowBoard(const Grid& board)
{
    CreateBoard();
    SetButtonData(board.tiles, board.points);
    SetTileAppearance(board.bonus);
}

void BoardController::CreateBoard()
{
    inputDisabled = false;
    RemoveExistingTiles();
    for (int id = 0; id < BoardConstants::nbrOfTiles; ++id) {
        auto* tile = GetComponent<TileController>(Instantiate(m_tileTemplate, Item()));
        tile->SetStartValueForTile(id);
        // The line leaves its tile both as a QObject child and as a visual child. Destroying the
        // tile no longer takes the line along, which is why RemoveExistingTiles() destroys both.
        tile->connectionLine->setParent(m_lineHolder);
        tile->connectionLine->setParentItem(m_lineHolder);
        SetAsFirstSibling(tile->connectionLine);
        // Tiles are added in id order, so a tile's index equals its id. GetTileFromId() depends on
        // that.
        m_tileArray.push_back(tile);
    }
}

void BoardController::SetButtonData(std::span<const char16_t> letterList, std::span<const int> pointList)
{
    // Both lists are indexed by tile id and need an entry for every tile.
    for (TileController* tile : m_tileArray) {
        tile->SetLabel(QString::fromStdString(Board::TileLetterAt(letterList[tile->Id()])),
                       QString::number(pointList[tile->Id()]));
    }
}

void BoardController::SetTileAppearance(std::span<const char16_t> bonusList)
{
    for (TileController* tile : m_tileArray)
        tile->SetSprites(bonusList[tile->Id()]);
}

void BoardController::RemoveExistingTiles()
{
    StopAllRoutines();
    CancelInvoke(&BoardController::DeselectTiles);
    CancelInvoke(&BoardController::DropTiles);
    // A drop leaves this call pending for two seconds; a board created in that time would
    // otherwise be removed by it.
    CancelInvoke(&BoardController::RemoveExistingTiles);
    m_lastSelectedTile = nullptr;
    m_selectedTiles = 0;
    // The array is emptied first, so Tiles() and GetTileFromId() no longer hand out tiles that are
    // being destroyed.
    for (const TileController* tile : std::exchange(m_tileArray, {})) {
        Destroy(tile->connectionLine);
        Destroy(tile->Item());
    }
    OnTilesRemoved.Raise();
}

TileController* BoardController::GetTileFromId(int id) const
{
    return id >= 0 && id < std::ssize(m_tileArray) ? m_tileArray[id] : nullptr;
}

void BoardController::FlashSequence(TilePath sequence)
{
    // Without a previous tile, the first one flashed draws no line.
    m_lastSelectedTile = nullptr;
    for (const int id : sequence)
        FlashTile(id);
    UnselectAllDelayed(kFlashDuration);
}

void BoardController::FlashSequenceAnimated(TilePath sequence)
{
    // The routine gets its own copy of the ids, since it runs on after this call.
    StartRoutine(FlashSequenceAnimatedRoutine({sequence.begin(), sequence.end()}));
}

Routine BoardController::FlashSequenceAnimatedRoutine(std::vector<int> sequence)
{
    m_lastSelectedTile = nullptr;

    // Counted from the start, or the frames' lateness would add up and run into the next flash.
    Seconds due = Clock::Time();
    for (const int id : sequence) {
        FlashTile(id);
        due += kFlashStep;
        // If the first wait ends at 0.06 s instead of 0.05 s, the next one lasts 0.04 s, as its
        // flash is due at 0.10 s.
        co_await (due - Clock::Time());
    }
    UnselectAllDelayed(kAnimatedFlashRest);
}

void BoardController::FlashTile(int id)
{
    // An id that is not on the board is skipped, and the next line then starts from the last tile
    // that was found.
    TileController* tile = GetTileFromId(id);
    if (!tile)
        return;
    tile->SetSelected(true);
    tile->AnimateSelect();
    if (m_lastSelectedTile)
        tile->ShowSelectLine(m_lastSelectedTile->Position());
    m_lastSelectedTile = tile;
}

void BoardController::UnselectAll()
{
    m_selectedTiles = 0;
    UpdateTileTouchAreas();
    DeselectTiles();
}

void BoardController::UnselectAllDelayed(Seconds delay)
{
    UpdateTileTouchAreas();
    Invoke(&BoardController::DeselectTiles, delay);
}

void BoardController::DeselectTiles()
{
    for (TileController* tile : m_tileArray)
        tile->SetSelected(false);
    m_lastSelectedTile = nullptr;
}

void BoardController::ResetSelectionLines()
{
    for (TileController* tile : m_tileArray)
        tile->ResetLine();
}

void BoardController::SetTutorialTiles(TilePath tutorialWord, bool isSet)
{
    for (const int id : tutorialWord) {
        if (TileController* tile = GetTileFromId(id))
            tile->SetAsTutorialTile(isSet);
    }
}

void BoardController::AnimateDropTiles()
{
    // The tiles get 0.2 s before they fall, as long as their change to the deselected look takes.
    UnselectAll();
    Invoke(&BoardController::DropTiles, kDropDelay);
}

void BoardController::DropTiles()
{
    for (TileController* tile : m_tileArray)
        tile->AnimateDrop();
    Invoke(&BoardController::RemoveExistingTiles, kDropDuration);
}

void BoardController::DisableTileInput()
{
    for (TileController* tile : m_tileArray)
        tile->DisableTouchArea();
}

} // namespace Vorlex
