/*
 * Declares the base of all screens and the frame that holds them. A screen gets its model first
 * and is then shown, which raises an event, activates the item and so leads to a second event once
 * it is enabled. Elements are made through the factory and tracked in the collection, both owned
 * by the view.
 */
#pragma once

#include "helpcenter/elements/Bars.h"
#include "helpcenter/views/PreloaderElement.h"
#include "helpcenter/views/ViewModel.h"
#include "platform/engine/Event.h"

namespace QorCenterTool {

// Declared only, because the header of that class includes this one.
class NavigationController;

/// One screen of the help center: an item whose children are laid out top down.
class ViewController : public Engine::Behaviour {
    Q_OBJECT

public:
    // Raised by Show while the item is not yet activated; OnShown follows from OnEnable.
    Engine::Event<> OnWillShow;
    Engine::Event<> OnShown;
    // Raised by Hide before the item is deactivated; OnHidden follows from OnDisable.
    Engine::Event<> OnWillHide;
    Engine::Event<> OnHidden;

    virtual void Show();
    virtual void Hide();

    void TriggerOnWillShow() { OnWillShow.Raise(); }
    void TriggerOnShown() { OnShown.Raise(); }
    void TriggerOnWillHide() { OnWillHide.Raise(); }
    void TriggerOnHidden() { OnHidden.Raise(); }

    [[nodiscard]] ElementCollection& Collection();
    [[nodiscard]] ElementFactory& Factory();
    [[nodiscard]] const std::shared_ptr<IViewModel>& Model() const { return m_model; }
    // Only stores the model; what is on screen does not change until the view is shown again.
    void SetModel(std::shared_ptr<IViewModel> model) { m_model = std::move(model); }

protected:
    // Null when there is no QorCenter instance, so callers check it before use.
    [[nodiscard]] static NavigationController* Navigation();

    virtual void OnAwake() { }
    void Awake() override;
    void OnEnable() override { OnShown.Raise(); }
    void OnDisable() override { OnHidden.Raise(); }
    void OnDestroy() override;

private:
    // Empty until Collection() is first called, which lets OnDestroy tell whether there is
    // anything to clear.
    std::optional<ElementCollection> _collection;
    std::optional<ElementFactory> _factory;
    std::shared_ptr<IViewModel> m_model;
};

/// The help center's frame around its views: the bars and the banner.
class NavigationViewController : public QorCenterTool::ViewController {
    Q_OBJECT
    Q_PROPERTY(QorCenterTool::NavBarElement* navBar MEMBER _navBar)
    Q_PROPERTY(QorCenterTool::FooterBarElement* footerBar MEMBER _footerBar)
    Q_PROPERTY(QorCenterTool::PreloaderElement* preloaderElement MEMBER _preloaderElement)

public:
    void ShowPreloader();
    void ShowPreloader(PreloaderElement::PreloaderState state);
    void ShowPreloader(const QString& customLoadingText);
    void HidePreloader();
    [[nodiscard]] NavBarElement* NavBar() const { return _navBar; }
    [[nodiscard]] FooterBarElement* FooterBar() const { return _footerBar; }
    [[nodiscard]] PreloaderElement* Preloader() const { return _preloaderElement; }
    [[nodiscard]] int GetTopSiblingIndex() const;

protected:
    void OnAwake() override;

    // Stays null until its property is set; the code that uses the bar or the banner checks for
    // that.
    NavBarElement* _navBar = nullptr;
    FooterBarElement* _footerBar = nullptr;
    PreloaderElement* _preloaderElement = nullptr;
};

} // namespace QorCenterTool
