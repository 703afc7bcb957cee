#include "helpcenter/views/ViewController.h"

#include "helpcenter/entry/QorCenter.h"
#include "helpcenter/views/NavigationController.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"

namespace QorCenterTool {

void ViewController::Awake()
{
    OnAwake();
}

void ViewController::OnDestroy()
{
    if (_factory)
        _factory->Dispose();
    if (_collection)
        _collection->Clear();
}

ElementCollection& ViewController::Collection()
{
    if (!_collection)
        _collection.emplace();
    return *_collection;
}

ElementFactory& ViewController::Factory()
{
    if (!_factory)
        _factory.emplace(QorCenter::Instance() ? QorCenter::Instance()->GetElementSource() : nullptr);
    return *_factory;
}

NavigationController* ViewController::Navigation()
{
    return QorCenter::Instance() ? QorCenter::Instance()->Navigation() : nullptr;
}

void ViewController::Show()
{
    QorCenter::TriggerEvent({"View_" + (m_model ? m_model->Name() : QString()), QorCenterEventType::Interaction});
    OnWillShow.Raise();
    Engine::SetActive(Item(), true);
}

void ViewController::Hide()
{
    if (NavigationController* navigation = Navigation())
        navigation->HidePreloader();
    OnWillHide.Raise();
    Engine::SetActive(Item(), false);
}

void NavigationViewController::OnAwake()
{
    HidePreloader();
}

void NavigationViewController::ShowPreloader()
{
    if (_preloaderElement)
        _preloaderElement->Show();
}

void NavigationViewController::ShowPreloader(PreloaderElement::PreloaderState state)
{
    if (_preloaderElement)
        _preloaderElement->Show(state);
}

void NavigationViewController::ShowPreloader(const QString& customLoadingText)
{
    if (_preloaderElement)
        _preloaderElement->Show(customLoadingText);
}

void NavigationViewController::HidePreloader()
{
    if (_preloaderElement)
        _preloaderElement->Hide();
}

int NavigationViewController::GetTopSiblingIndex() const
{
    QQuickItem* bar = _navBar ? _navBar->Item() : nullptr;
    return bar ? static_cast<int>(bar->parentItem()->childItems().indexOf(bar)) + 1 : 0;
}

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
    const int index = GetTopSiblingIndex();
    if (index < siblings.size() - 1)
        item->stackBefore(siblings.at(index));
    return item;
}

void NavigationController::ShowWith(ViewController* view, std::shared_ptr<IViewModel> model)
{
    view->SetModel(std::move(model));
    view->Show();
    UpdateNavBar();
    if (m_scrollView)
        m_scrollView->setProperty("contentY", 0);
}

void NavigationController::Pop()
{
    ViewController* current = CurrentView();
    if (!current || current == _rootView) {
        QorCenter::Close();
        return;
    }
    current->Hide();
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
