#pragma once

#include "framework/navigation/NavigationManager.h"
#include "platform/engine/Shielded.h"

namespace Framewell {

/// The game's screen stack: it keeps the header in step with the screen in view.
class VorlexNavigationManager : public Framewell::NavigationManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For a back control: dismisses the popup on screen, else runs the top screen's back action.
    Q_INVOKABLE void OnBackPressed()
    {
        Engine::Shielded([&] { NavigationManager::HandleBackKey(); });
    }

    /// As in "/Home/Settings".
    [[nodiscard]] QString GetStackOfViewControllersAsString() const;

protected:
    void InvokePushOnViewController(ViewController* pushedViewController) override;
    void HandleBackKey() override;
};

} // namespace Framewell
