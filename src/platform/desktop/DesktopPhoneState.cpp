/*
 * Simulates an incoming call on a sheet: ringing takes the focus from the app, and hanging up
 * gives it back.
 */
#include "platform/desktop/DesktopPhoneState.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"

namespace Platform {

using namespace Engine;

void DesktopPhoneState::Ring()
{
    // Without the permission the app learns only that it lost the focus.
    const bool isSeen = m_permissions.IsGranted(kPermission);
    // Set before the message goes out, and kept through later unseen calls until ResetCallState
    // clears it.
    m_hasRung = m_hasRung || isSeen;
    if (isSeen)
        Scene::SendMessage(kReceiver, "CallStateRinging", {});
    Application::OnFocusChanged().Raise(false);
    // isSeen is captured by value, so the idle message pairs with the ringing one even if the
    // permission changes meanwhile.
    SimulatedSheet::Show({.title = "Incoming call", .cancel = "Hang up"}, SimulatedSheet::Answer::Unowned([isSeen] {
                             if (isSeen)
                                 Scene::SendMessage(kReceiver, "CallStateIdle", {});
                             Application::OnFocusChanged().Raise(true);
                         }));
}

} // namespace Platform
