/*
 * Grows a traced path by one tile at a time and ends it when the touch is released.
 * m_lastSelectedTile is the end of the path, and m_selectedTiles tells whether a trace is running.
 * The game controller and the word controller are told only where the board has them.
 */
#include "game/board/BoardController.h"

#include "connector/environment/Environment.h"
#include "game/feedback/WordController.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"

namespace Vorlex {
namespace {

/// How far below its tile's centre the flying score starts, in tile heights.
constexpr qreal kScoreAnchorDrop = 0.3;

} // namespace

bool BoardController::CanSelectTile(const TileController& tile) const
{
    // With no last tile, any unselected tile may start a path; after that only neighbours of the
    // last one may join.
    return !tile.IsSelected() && !inputDisabled
        && (!m_lastSelectedTile || AreNeighbours(m_lastSelectedTile->Id(), tile.Id()));
}

void BoardController::TrySelect(TileController& tile)
{
    if (!CanSelectTile(tile))
        return;
    if (!m_lastSelectedTile && m_wordController)
        BeginWord(tile);
    SelectTile(tile);
}

void BoardController::BeginWord(const TileController& firstTile)
{
    // On mobile, a tile 100 high puts the anchor 30 below its centre; elsewhere it is the centre
    // itself.
    const qreal drop = TessaroConnector::Environment::IsMobile() ? kScoreAnchorDrop * firstTile.Item()->height() : 0;
    m_wordController->firstTileInWordPos = firstTile.Position() - QPointF(0, drop);
    m_wordController->ResetWordScoreLabel();
}

void BoardController::SelectTile(TileController& tile)
{
    tile.SetSelected(true);
    if (m_lastSelectedTile) {
        m_lastSelectedTile->AnimateSelect();
        tile.ShowSelectLine(m_lastSelectedTile->Position());
    }
    if (m_gameController)
        m_gameController->SetCurrentlyPressedTile(tile);
    if (m_lastSelectedTile)
        GameResultData::Instance()->AddSwipeDistance(m_lastSelectedTile->Id(), tile.Id());

    // Moved on last, because the line and the swipe distance above need the previous tile.
    m_lastSelectedTile = &tile;
    ++m_selectedTiles;
    UpdateTileTouchAreas();
}

void BoardController::ReleaseTouch()
{
    // The game hears of the end while the tiles are still marked as selected.
    if (m_gameController)
        m_gameController->TouchEnded();
    UnselectAll();
}

void BoardController::UpdateTileTouchAreas()
{
    for (const TileController* tile : m_tileArray)
        tile->touchController->SetIsFirstSelection(!IsTracing());
}

} // namespace Vorlex
