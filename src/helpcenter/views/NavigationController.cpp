/*
 * Keeps the order of the views, with the current one at the back of the vector, and moves between
 * them. Going back rotates the vector instead of destroying a view, so its content can be used
 * again. Each move ends by matching the back button to whether the current view is the root.
 */
#include "helpcenter/views/NavigationController.h"

#include "helpcenter/entry/QorCenter.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"

namespace QorCenterTool {

void NavigationController::Update()
{
    if (!QorCenter::IsOpen() || !Engine::Input::IsBackPressed())
        return;
    Engine::Input::ConsumeBackKey();
    Pop();
}

QQuickItem* NavigationController::CreateViewItem(const QString& name)
{
    QQuickItem* item = Engine::Instantiate(m_viewTemplate, Item());
    item->setObjectName(name);
    item->setScale(1);
    const QList<QQuickItem*> siblings = Item()->childItems();
    // The item is placed right after the navigation bar. With the children bar, A and the new
    // item, the index is 1 and the item goes before A; without A it is already in place.
    const int index = GetTopSiblingIndex();
    if (index < siblings.size() - 1)
        item->stackBefore(siblings.at(index));
    return item;
}

void NavigationController::ShowWith(ViewController* view, std::shared_ptr<IViewModel> model)
{
    // The model must be set first, because Show compares its id with the cached one to decide
    // whether to request content.
    view->SetModel(std::move(model));
    view->Show();
    UpdateNavBar();
    if (m_scrollView)
        m_scrollView->setProperty("contentY", 0);
}

void NavigationController::Pop()
{
    Engine::Input::HoldTaps();
    ViewController* current = CurrentView();
    if (!current || current == _rootView) {
        QorCenter::Close();
        return;
    }
    current->Hide();
    // Must be read before the vector changes. From A, B, C with C on top, the result is C, A, B: C
    // waits at the bottom and B is current.
    ViewController* previous = PreviousView();
    std::erase(_views, current);
    _views.emplace(_views.begin(), current);
    std::erase(_views, previous);
    _views.emplace_back(previous);
    previous->Show();
    UpdateNavBar();
}

ViewController* NavigationController::CurrentView() const
{
    return _views.empty() ? nullptr : _views.back().data();
}

ViewController* NavigationController::PreviousView() const
{
    if (_views.size() > 1)
        return _views[_views.size() - 2];
    return CurrentView();
}

void NavigationController::SetRootView(ViewController* view)
{
    _rootView = view;
    UpdateNavBar();
}

void NavigationController::UpdateNavBar()
{
    if (!_navBar)
        return;
    if (CurrentView() == _rootView)
        _navBar->HideBackButton();
    else
        _navBar->ShowBackButton();
}

} // namespace QorCenterTool
