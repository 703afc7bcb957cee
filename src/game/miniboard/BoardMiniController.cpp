/*
 * Builds a small board from a tile template, writes the letters of the recorded board on it and
 * lights the path of one move. A tile's position in the array is its id, and the letters, the path
 * and the lookup rely on that. CreateBoard has to run first, because the other methods work only
 * on the tiles it has made.
 */
#include "game/miniboard/BoardMiniController.h"

#include "game/miniboard/TileMiniController.h"
#include "game/record/GameResultData.h"
#include "game/rules/Board.h"
#include "platform/engine/scene/Scene.h"

#include <ranges>

namespace Vorlex {

using namespace Engine;

void BoardMiniController::CreateBoard()
{
    // The member is emptied before any tile is destroyed, so it keeps no pointer to a tile that is
    // gone.
    for (const TileMiniController* tile : std::exchange(m_tileArray, {}))
        Destroy(tile->Item());
    for (int id = 0; id < BoardConstants::nbrOfTiles; ++id)
        m_tileArray.push_back(GetComponent<TileMiniController>(Instantiate(m_tileTemplate, m_parentContent)));
}

void BoardMiniController::SetTinyBoardButtonData()
{
    const Board& board = *GameResultData::Instance()->board;
    for (std::size_t id = 0; id < m_tileArray.size(); ++id)
        m_tileArray[id]->SetLabel(QString::fromStdString(Board::TileLetterAt(board.tiles[id])));
}

void BoardMiniController::UpdateMiniBoard(const Vantorra::GameRoundMove& move)
{
    // The previous move is cleared first; otherwise its tiles would stay lit beside the new path.
    UnselectAll();
    for (const int id : move.Sequence | std::views::take(move.Word.size())) {
        if (TileMiniController* tile = GetTileFromId(id)) {
            tile->SetSelected(true);
            tile->SetLetterColor(m_litLetterColor);
        }
    }
}

void BoardMiniController::UnselectAll()
{
    SetDefaultTextColorMiniBoard();
    if (IsActive(Item()))
        UnselectAllTiles();
}

void BoardMiniController::SetDefaultTextColorMiniBoard()
{
    for (TileMiniController* tile : m_tileArray)
        tile->SetLetterColor(m_unlitLetterColor);
}

void BoardMiniController::UnselectAllTiles()
{
    for (TileMiniController* tile : m_tileArray)
        tile->SetSelected(false);
}

TileMiniController* BoardMiniController::GetTileFromId(int id) const
{
    return id >= 0 && id < std::ssize(m_tileArray) ? m_tileArray[id] : nullptr;
}

} // namespace Vorlex
