/*
 * Keeps the screens in a stack, bottom first, and moves between them by calling Push and Pop on
 * their view controllers. Push and Pop raise m_isRunningAction, and a screen's OnShown or OnHidden
 * lowers it, so a screen has to be hooked by Init before it is pushed. Update holds taps while the
 * flag is up and passes the back key to a popup first, then to the top screen.
 */
#include "framework/navigation/NavigationManager.h"

#include "framework/navigation/BackKeyClaim.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "platform/engine/input/Input.h"

#include <algorithm>

namespace Framewell {

using namespace Engine;

void NavigationManager::Awake()
{
    StartRoutine(HookScreensAtEndOfFrame());
    if (!m_rootViewController)
        return;
    SetActive(m_rootViewController->Item(), true);
    m_rootViewController->shouldKeepInHistory = true;
    // Shown without raising the guard: the screens are hooked only at the end of the frame, so an
    // OnShown that came earlier would not lower it.
    InvokePushOnViewController(m_rootViewController);
    m_viewControllerStack.push_back(m_rootViewController);
}

Routine NavigationManager::HookScreensAtEndOfFrame()
{
    co_await EndOfFrame();
    for (ViewController* screen : Scene::FindObjectsOfType<ViewController>()) {
        Init(screen);
        if (screen != m_rootViewController)
            SetActive(screen->Item(), false);
    }
}

void NavigationManager::Init(ViewController* vc)
{
    const auto endTransition = [this, vc](const Event<ViewController*>& modalEvent) {
        // Lowered before the event is raised, so that a listener may push or pop at once.
        m_isRunningAction = false;
        if (vc->isModal)
            modalEvent.Raise(vc);
    };
    vc->OnShown.Subscribe(this, [this, endTransition] { endTransition(OnModalShown); });
    vc->OnHidden.Subscribe(this, [this, endTransition] { endTransition(OnModalHidden); });
}

void NavigationManager::Push(ViewController* pushedViewController)
{
    if (m_isRunningAction) {
        Debug::Log(">>>>>>>>>>>>>>> PUSH FAILED ");
        return;
    }
    m_isRunningAction = true;

    // A copy, so that the choice of screens to hide rests on the stack as it was, even if a
    // listener of the modal events changes it.
    const Stack covered = m_viewControllerStack;
    ViewController* top = covered.empty() ? nullptr : covered.back();
    if (top && top->isModal)
        OnModalWillHide.Raise(top);

    // A modal screen leaves the screens under it shown. A plain one hides the top and, if that is
    // modal, the screen below it too: pushing C on [A, M] with M modal hides A and M and leaves
    // [A, M, C].
    if (pushedViewController->isModal) {
        OnModalWillShow.Raise(pushedViewController);
    } else if (top) {
        if (top->isModal && covered.size() > 1)
            InvokePopOnViewController(covered[covered.size() - 2]);
        InvokePopOnViewController(top);
    }
    InvokePushOnViewController(pushedViewController);
    m_viewControllerStack.emplace_back(pushedViewController);
}

void NavigationManager::Pop()
{
    // The bottom screen cannot be popped, so at least one screen is left to go back to.
    if (m_viewControllerStack.size() < 2) {
        Debug::LogWarning("Tried to pop when stack only has one item. Doing nothing.");
        return;
    }
    if (m_isRunningAction)
        return;
    m_isRunningAction = true;

    // The top leaves the stack first, so that the search sees only what lay under it. The result
    // is never empty, because the bottom screen is always added.
    ViewController* popped = TakeTop();
    const Stack previous = GetPreviousViews(popped->isModal);
    InvokePopOnViewController(popped);
    if (popped->isModal) {
        OnModalWillHide.Raise(popped);
    } else {
        for (ViewController* screen : previous)
            InvokePushOnViewController(screen);
    }
    if (previous.back()->isModal)
        OnModalWillShow.Raise(previous.back());
}

// Collects the screens to show again, top first, down to the first plain one that is kept. When a
// plain screen was popped, those not kept in history are erased on the way: with [A, B, C] left
// and only C not kept, C goes, B is returned and the stack is [A, B]. Popping a modal screen
// erases nothing.
NavigationManager::Stack NavigationManager::GetPreviousViews(bool currentIsModal)
{
    Stack previous;
    for (auto index = std::ssize(m_viewControllerStack) - 1; index >= 0; --index) {
        ViewController* screen = m_viewControllerStack[index];
        // The bottom screen stays whatever it says, or there would be nothing to go back to.
        if (screen->shouldKeepInHistory || index == 0) {
            previous.emplace_back(screen);
            if (!screen->isModal)
                break;
        } else if (!currentIsModal) {
            // Walking downwards keeps the remaining indexes valid, since an erase moves only the
            // screens above.
            m_viewControllerStack.erase(m_viewControllerStack.begin() + index);
        }
    }
    return previous;
}

void NavigationManager::PopToRoot()
{
    if (m_viewControllerStack.size() < 2) {
        Debug::LogWarning("Tried to pop to root when stack only has one item. Doing nothing.");
        return;
    }
    ViewController* top = TakeTop();
    InvokePopOnViewController(top);
    if (top->isModal)
        OnModalWillHide.Raise(top);

    // Only the old top leaves with an animation; the rest are popped without one. The loop runs
    // over a copy, so a change to the stack during a Pop does not upset it.
    for (ViewController* screen : Stack(m_viewControllerStack))
        screen->Pop(false);
    m_viewControllerStack = {m_rootViewController};
    InvokePushOnViewController(m_rootViewController);
}

void NavigationManager::PopToViewController(ViewController* targetViewController)
{
    if (!HasViewControllerInStack(targetViewController)) {
        Debug::LogWarning("Target view not part of the view stack. Doing nothing.");
        return;
    }
    if (IsActiveView(targetViewController)) {
        Debug::LogWarning("Target view is already active. Doing nothing.");
        return;
    }
    ViewController* screenToHide = nullptr;
    // Ends at the target, which the check above has found in the stack. Plain screens on the way
    // are erased, but only the topmost of them is popped, as the others were covered by it. With
    // [A, B, M, C], M modal and A the target, C is popped and [A, M] remains.
    for (auto index = m_viewControllerStack.size() - 1; m_viewControllerStack[index] != targetViewController; --index) {
        ViewController* screen = m_viewControllerStack[index];
        if (screen->isModal)
            continue;
        screenToHide = screenToHide ? screenToHide : screen;
        m_viewControllerStack.erase(m_viewControllerStack.begin() + std::ptrdiff_t(index));
    }
    if (screenToHide)
        InvokePopOnViewController(screenToHide);
    InvokePushOnViewController(targetViewController);
}

void NavigationManager::SetViewControllerAsRoot(ViewController* viewController)
{
    // A newer request replaces one that still waits for a transition.
    m_waitingRootChange.Stop();
    const bool needsPush = !m_viewControllerStack.empty() && !HasViewControllerInStack(viewController);
    // Push would refuse the screen now, and the erase at the end, not finding it, would empty the
    // stack.
    if (needsPush && m_isRunningAction) {
        m_waitingRootChange = StartRoutine(SetRootAfterTransition(viewController));
        return;
    }

    m_rootViewController = viewController;
    if (m_viewControllerStack.empty()) {
        InvokePushOnViewController(viewController);
        m_viewControllerStack.emplace_back(viewController);
    } else if (needsPush) {
        Push(viewController);
    }
    // Drops everything below the new root: [A, B, C] with B as root becomes [B, C], and with a new
    // D, pushed just above, [D].
    m_viewControllerStack.erase(m_viewControllerStack.begin(),
                                std::ranges::find(m_viewControllerStack, m_rootViewController));
}

void NavigationManager::SetRootUnderTop(ViewController* viewController)
{
    // Steps down past the modal screens on top to the highest plain one. With [A, B, C, M], M
    // modal and R the new root, it stops at C, and the stack becomes [R, C, M].
    auto inView = m_viewControllerStack.end();
    while (inView != m_viewControllerStack.begin() && (*std::prev(inView))->isModal)
        --inView;
    if (inView != m_viewControllerStack.begin())
        --inView;
    // An empty stack has nothing to put a root under, and a screen already in view or above it
    // must not be stacked twice, so both cases take the ordinary way.
    if (inView == m_viewControllerStack.end()
        || std::find(inView, m_viewControllerStack.end(), viewController) != m_viewControllerStack.end()) {
        SetViewControllerAsRoot(viewController);
        return;
    }
    m_waitingRootChange.Stop();
    m_rootViewController = viewController;
    m_viewControllerStack.erase(m_viewControllerStack.begin(), inView);
    m_viewControllerStack.emplace(m_viewControllerStack.begin(), viewController);
}

// Holds a QPointer because the screen may be destroyed during the wait; the change is then
// dropped.
Routine NavigationManager::SetRootAfterTransition(QPointer<ViewController> viewController)
{
    co_await Until([this] { return !m_isRunningAction; });
    if (viewController)
        SetViewControllerAsRoot(viewController);
}

void NavigationManager::ClearStackExceptRootAndCurrent()
{
    // [A, B, C, D] becomes [A, D]. The removed screens get no Pop call.
    if (m_viewControllerStack.size() > 2)
        m_viewControllerStack.erase(m_viewControllerStack.begin() + 1, m_viewControllerStack.end() - 1);
}

ViewController* NavigationManager::CurrentView() const
{
    return m_viewControllerStack.empty() ? m_rootViewController : m_viewControllerStack.back();
}

bool NavigationManager::IsActiveView(const ViewController* viewController) const
{
    return viewController && !m_viewControllerStack.empty() && m_viewControllerStack.back() == viewController;
}

bool NavigationManager::HasViewControllerInStack(const ViewController* viewController) const
{
    // Compares the raw pointers inside the QPointers, hence the projection.
    return std::ranges::find(m_viewControllerStack, viewController, &QPointer<ViewController>::data)
        != m_viewControllerStack.end();
}

// Needs a stack that is not empty; its callers check for at least two screens.
ViewController* NavigationManager::TakeTop()
{
    ViewController* top = m_viewControllerStack.back();
    m_viewControllerStack.pop_back();
    return top;
}

void NavigationManager::InvokePushOnViewController(ViewController* pushedViewController)
{
    // The tap that opened a screen, and its second tap, are for the screen it was made on.
    Input::HoldTaps();
    pushedViewController->Push(true);
}

void NavigationManager::InvokePopOnViewController(ViewController* viewControllerToPop)
{
    Input::HoldTaps();
    viewControllerToPop->Pop(true);
}

void NavigationManager::Update()
{
    // Nothing on a screen that slides or fades takes a tap.
    if (m_isRunningAction)
        Input::HoldTaps();

    const BackKeyClaim* claim = BackKeyClaim::Find();
    // A press made while a claim is open is left to its owner and reaches neither popup nor
    // screen.
    if (Input::IsBackPressed() && !(claim && claim->IsOpen()))
        HandleBackKey();
}

void NavigationManager::HandleBackKey()
{
    if (!DismissPopup())
        SendBackToTop();
}

bool NavigationManager::DismissPopup()
{
    AlertViewManagerNew* alerts = AlertViewManagerNew::Instance();
    if (!alerts->IsShowingAlert())
        return false;
    alerts->DismissCurrentAlert();
    return true;
}

void NavigationManager::SendBackToTop()
{
    // Nothing is popped here: the press is only reported to the top screen.
    if (!m_viewControllerStack.empty())
        m_viewControllerStack.back()->OnBackButtonPressed();
}

} // namespace Framewell
