/*
 * Switches the dashboard's widgets as screens come into view. Awake hooks the screens that exist
 * and those instantiated later; a hooked screen then reaches SetMode through its own handler, or
 * with Hidden when it has none and is not modal. SetMode looks up the mode's items and compares
 * them with the children of the widget parent, while IsChosen narrows them to the player's slots.
 */
#include "home/dashboard/DashboardController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "framework/navigation/ViewController.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "game/widgets/BaseWidgetController.h"
#include "home/dashboard/DashboardEventHandler.h"

namespace Vorlex {

using namespace Engine;
using Framewell::SceneObjectExtensions::CustomActivate;
using TessaroConnector::FilePersistantManager;

namespace {

/// A widget is shown only from one of the player's two slots.
bool IsChosen(QQuickItem* item)
{
    const auto* widget = GetComponent<BaseWidgetController>(item);
    // An item without a widget controller has no feature to compare, so the slots do not restrict
    // it.
    if (!widget)
        return true;
    const QString feature = Vantorra::ToString(widget->GetFeature());
    return feature == FilePersistantManager::GetWidgetSlot1() || feature == FilePersistantManager::GetWidgetSlot2();
}

} // namespace

void DashboardController::Awake()
{
    FollowScreensBelow(Scene::Root());
    Framewell::InstantiatedViews::Instance()->OnInstanceMade.Subscribe(this, &DashboardController::FollowScreensBelow);
    DisableAllWidgets();
}

void DashboardController::FollowScreensBelow(QQuickItem* root)
{
    for (auto* view : GetComponentsInChildren<Framewell::ViewController>(root)) {
        // A modal without a handler is hooked to nothing, so the strip keeps its mode when one
        // opens.
        if (auto* handler = GetComponent<DashboardEventHandler>(view->Item()))
            handler->AddModeEventListener({this, &DashboardController::SetMode});
        else if (!view->isModal)
            view->OnWillShow.Subscribe(this, [this] { SetMode(Hidden); });
    }
}

void DashboardController::SetMode(DashboardMode mode)
{
    const auto option = std::ranges::find(m_dashboardConfigurations, int(mode), &DashboardModeOption::mode);
    if (option == m_dashboardConfigurations.end())
        return;
    const QList<QQuickItem*>& items = (*option)->items;
    if (items.isEmpty()) {
        DisableAllWidgets();
        CustomActivate(m_widgetNavBar, false);
        return;
    }
    CustomActivate(m_widgetNavBar, true);
    for (QQuickItem* child : m_widgetParent->childItems()) {
        // A listed item that is already active is left alone, so two modes that share it do not
        // activate it twice. The slots are checked only when an item is about to appear.
        if (!items.contains(child))
            SetActive(child, false);
        else if (!IsActive(child) && IsChosen(child))
            CustomActivate(child, true);
    }
}

void DashboardController::DisableAllWidgets()
{
    for (QQuickItem* child : m_widgetParent->childItems())
        SetActive(child, false);
    SetActive(m_widgetNavBar, false);
}

} // namespace Vorlex
