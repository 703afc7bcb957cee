/*
 * Passes questions about the call state on to the platform's PhoneState, keeping no state here.
 */
#include "framework/core/IncomingCallManager.h"

#include "platform/native/PhoneState.h"

namespace Framewell {

bool IncomingCallManager::IsCallingState()
{
    return Platform::PhoneState::Get().IsCallState();
}

void IncomingCallManager::ResetCallingState()
{
    Platform::PhoneState::Get().ResetCallState();
}

} // namespace Framewell
