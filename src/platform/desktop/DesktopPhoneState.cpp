#include "platform/desktop/DesktopPhoneState.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"

namespace Platform {

using namespace Engine;

void DesktopPhoneState::Ring()
{
    m_hasRung = true;
    Scene::SendMessage(kReceiver, "CallStateRinging", {});
    Application::OnFocusChanged().Raise(false);
    SimulatedSheet::Show({.title = "Incoming call", .cancel = "Hang up"}, SimulatedSheet::Answer::Unowned([] {
                             Scene::SendMessage(kReceiver, "CallStateIdle", {});
                             Application::OnFocusChanged().Raise(true);
                         }));
}

} // namespace Platform
