/*
 * Turns the end of a drag into a refresh if the cell reports a long enough pull. The flag is set
 * before the event is raised, so a handler that calls ResetRefresh at once leaves it cleared.
 */
#include "framework/lists/PullToRefreshController.h"

#include "platform/engine/Shielded.h"

namespace Framewell {

void PullToRefreshController::ResetRefresh()
{
    if (pullToRefreshCell)
        pullToRefreshCell->refreshing = false;
}

void PullToRefreshController::Awake()
{
    connect(Item(), SIGNAL(dragEnded()), this, SLOT(OnEndDrag()));
}

void PullToRefreshController::OnEndDrag()
{
    if (!pullToRefreshCell || !pullToRefreshCell->ShouldRefreshOnEndDrag())
        return;
    pullToRefreshCell->refreshing = true;
    Engine::Shielded([this] { pullToRefreshActivated.Raise(); });
}

} // namespace Framewell
