#pragma once

#include "framework/navigation/NavigationManager.h"
#include "framework/navigation/VorlexViewController.h"
#include "platform/engine/Role.h"

namespace Framewell {

/// Base of a screen's own controller, declared in an AppScreen beside its view controller. It hears the screen's events
/// through the functions below. A controller that also derives from `Engine::Role<Self>` can be reached from its static
/// functions, active or not: `static void Open() { Get().PushScreen(); }`.
class ScreenController : public Framewell::BehaviourBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    [[nodiscard]] VorlexViewController* View() const;

protected:
    /// Subscribes. An override calls it first.
    void Awake() override;

    virtual void OnWillShow() { }
    virtual void OnShown() { }
    virtual void OnWillHide() { }
    virtual void OnHidden() { }
    virtual void OnBackPressed() { }

    void PushScreen() { NavigationManager::Instance()->Push(View()); }
};

} // namespace Framewell
