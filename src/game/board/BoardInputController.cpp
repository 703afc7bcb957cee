/*
 * Picks one finger that reaches a tile and feeds its movement to the BoardController until it
 * lifts. Update() either looks for such a finger or continues with the one in m_currentTouchId.
 * Each tile reached moves m_lastTouchPosition to its centre, and the search for the next tile
 * starts from there.
 */
#include "game/board/BoardInputController.h"

#include "framework/popups/AlertViewManagerNew.h"
#include "platform/engine/scene/Scene.h"

#include <QLineF>

#include <algorithm>

namespace Vorlex {

using namespace Engine;

namespace {
constexpr qreal kPixelsPerTouchIteration = 10;
}

void BoardInputController::Awake()
{
    m_boardController = GetComponent<BoardController>(Item());
    // A removed board ends the hold on the finger, so that one still moving can begin afresh on
    // the next board.
    m_boardController->OnTilesRemoved.Subscribe(this, &BoardInputController::ForgetFinger);
}

void BoardInputController::Update()
{
    if (m_currentTouchId) {
        ContinueTrace();
        return;
    }
    // The input tells of every finger, also of one that is on a popup over the board.
    if (Input::Touches().empty() || Framewell::AlertViewManagerNew::Instance()->IsShowingAlert())
        return;
    for (const Touch& touch : Input::Touches()) {
        if (TryBeginTrace(touch))
            return;
    }
}

bool BoardInputController::TryBeginTrace(const Touch& touch)
{
    // A finger that came down on a button, a popup or a sheet over the board is theirs, wherever it goes.
    if (touch.isTaken || (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved))
        return false;
    // The finger may have landed beside the tiles: points before the first hit are dropped, and
    // those after it are followed at once.
    for (std::span<const QPointF> points = touch.path; !points.empty(); points = points.subspan(1)) {
        TileController* tile = GetTileFromPoint(points.front());
        if (!tile)
            continue;
        m_currentTouchId = touch.fingerId;
        Take(*tile);
        if (m_trail)
            m_trail->MoveEmitter(points.front());
        Follow(points.subspan(1));
        return true;
    }
    return false;
}

void BoardInputController::ContinueTrace()
{
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, *m_currentTouchId, &Touch::fingerId);
    // A finger that is no longer listed ends the trace just like one that was lifted.
    if (touch != touches.end()) {
        // Followed before the check for lifting, so that the points of the last frame still count.
        Follow(touch->path);
        if (touch->IsDown())
            return;
    }
    ForgetFinger();
    m_boardController->ReleaseTouch();
}

void BoardInputController::Follow(std::span<const QPointF> points)
{
    // The inner loop ends because a tile that was taken is selected, and CanSelectTile() then
    // refuses it.
    for (const QPointF& point : points) {
        // A fast stroke crosses several tiles between two points, and may be lifted in the same frame.
        while (TileController* tile = SampleForTileFromPointToPoint(m_lastTouchPosition, point))
            Take(*tile);
        if (m_trail && m_boardController->IsTracing())
            m_trail->EmitUpTo(point);
    }
}

void BoardInputController::Take(TileController& tile)
{
    // The position moves even if the board refuses the tile, as it may for the first one of a
    // touch.
    m_boardController->TrySelect(tile);
    m_lastTouchPosition = tile.Position();
}

TileController* BoardInputController::GetTileFromPoint(QPointF position) const
{
    for (TileController* tile : m_boardController->Tiles()) {
        if (tile->touchController->Overlaps(position))
            return tile;
    }
    return nullptr;
}

TileController* BoardInputController::SampleForTileFromPointToPoint(QPointF start, QPointF end) const
{
    // A way of 95 is cut into 9 steps; one shorter than 10 still gets a single step.
    const int count = std::max(1, int(QLineF(start, end).length() / kPixelsPerTouchIteration));
    TileController* nearest = nullptr;
    int nearestStep = count;
    for (TileController* tile : m_boardController->Tiles()) {
        if (!m_boardController->CanSelectTile(*tile))
            continue;
        // The tile met earliest wins, not the first in the list; on a tie the lower id stays.
        if (const auto step = tile->touchController->FirstOverlap(start, end, count); step && *step < nearestStep) {
            nearest = tile;
            nearestStep = *step;
        }
    }
    return nearest;
}

} // namespace Vorlex
