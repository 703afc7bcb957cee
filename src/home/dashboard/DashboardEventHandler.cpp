/*
 * Passes the screen's configured mode to its listeners when the view controller on the same item
 * is about to show.
 */
#include "home/dashboard/DashboardEventHandler.h"

#include "framework/navigation/ViewController.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

void DashboardEventHandler::Awake()
{
    auto* view = Engine::GetComponent<Framewell::ViewController>(Item());
    view->OnWillShow.Subscribe(this, [this] { m_setModeEvent.Raise(m_mode); });
}

} // namespace Vorlex
