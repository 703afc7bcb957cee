/*
 * Carries out the showing and hiding shared by all views, and passes banner calls on to the
 * element if one is set. The collection and the factory are created on first use. Services come
 * from the QorCenter instance, which may be absent.
 */
#include "helpcenter/views/ViewController.h"

#include "helpcenter/entry/QorCenter.h"
#include "helpcenter/views/NavigationController.h"
#include "platform/engine/scene/Scene.h"

namespace QorCenterTool {

void ViewController::Awake()
{
    OnAwake();
}

void ViewController::OnDestroy()
{
    // Tests the members directly, since calling Factory() or Collection() here would create what
    // is about to be torn down.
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
    // The element source is looked up once. If there is no instance at the first call, the factory
    // keeps a null source from then on.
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
    // The banner is shared by all views, so a view that leaves takes its loading message with it.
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
    // The index just after the bar among its siblings: a bar at 0 gives 1, and no bar gives 0.
    return bar ? static_cast<int>(bar->parentItem()->childItems().indexOf(bar)) + 1 : 0;
}

} // namespace QorCenterTool
