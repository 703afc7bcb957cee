#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "framework/navigation/ViewController.h"

#include <vector>

namespace Framewell {

/// The stack of screens. It runs one transition at a time and gives the back key to the top screen.
class NavigationManager : public Framewell::BehaviourBase, public Singleton<NavigationManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Framewell::ViewController* rootViewController MEMBER m_rootViewController)

public:
    using Stack = std::vector<QPointer<ViewController>>;

    /// Shows a screen over the top one. Refused while a transition runs, like Pop.
    void Push(ViewController* pushedViewController);

    /// Goes back to the screens kept in history.
    Q_INVOKABLE void Pop();
    Q_INVOKABLE void PopToRoot();

    /// Modal screens above the target stay as they are.
    void PopToViewController(ViewController* targetViewController);

    /// Makes a screen the bottom of the stack, showing it unless it is stacked already. During a transition the change
    /// waits for its end.
    void SetViewControllerAsRoot(ViewController* viewController);
    /// Makes a screen the bottom of the stack right under the screen in view and the modal screens over it, without
    /// showing it: back from there leads to it. The screens between, out of view already, leave the stack.
    void SetRootUnderTop(ViewController* viewController);
    void ClearStackExceptRootAndCurrent();

    /// The top screen, or the root while the stack is empty.
    [[nodiscard]] virtual ViewController* CurrentView() const;
    [[nodiscard]] bool IsActiveView(const ViewController* viewController) const;
    [[nodiscard]] bool HasViewControllerInStack(const ViewController* viewController) const;

    /// Bottom first.
    [[nodiscard]] const Stack& ViewControllerStack() const { return m_viewControllerStack; }
    [[nodiscard]] bool IsRunningAction() const { return m_isRunningAction; }

    /// Hooks a screen to the transition guard and the modal events. The scene's screens are hooked by the manager.
    void Init(ViewController* vc);

    Engine::Event<ViewController*> OnModalWillShow;
    Engine::Event<ViewController*> OnModalShown;
    Engine::Event<ViewController*> OnModalWillHide;
    Engine::Event<ViewController*> OnModalHidden;

protected:
    /// The screens' controllers have subscribed by the time the root is shown.
    Turn GetTurn() const override { return Turn::Late; }
    void Awake() override;
    void Update() override;

    /// Every animated show and hide goes through these two.
    virtual void InvokePushOnViewController(ViewController* pushedViewController);
    virtual void InvokePopOnViewController(ViewController* viewControllerToPop);

    virtual void HandleBackKey();

    /// False when no popup is on screen. One that is not dismissable stays, and still spends the key.
    static bool DismissPopup();
    void SendBackToTop();

private:
    Engine::Routine HookScreensAtEndOfFrame();
    Engine::Routine SetRootAfterTransition(QPointer<ViewController> viewController);
    [[nodiscard]] Stack GetPreviousViews(bool currentIsModal);
    ViewController* TakeTop();

    QPointer<ViewController> m_rootViewController;
    Stack m_viewControllerStack;
    bool m_isRunningAction = false;
    Engine::RoutineHandle m_waitingRootChange;
};

} // namespace Framewell
