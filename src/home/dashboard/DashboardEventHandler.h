#pragma once

#include "home/dashboard/DashboardController.h"
#include "platform/engine/Event.h"

namespace Vorlex {

/// Declared in a screen, it asks for a mode of the dashboard whenever that screen will show.
class DashboardEventHandler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::DashboardController::DashboardMode mode MEMBER m_mode)

public:
    using DashboardModeEvent = Engine::Event<DashboardController::DashboardMode>;

    void AddModeEventListener(DashboardModeEvent::Handler listener) { m_setModeEvent.Subscribe(std::move(listener)); }

protected:
    void Awake() override;

private:
    DashboardController::DashboardMode m_mode = DashboardController::Default;
    DashboardModeEvent m_setModeEvent;
};

} // namespace Vorlex
