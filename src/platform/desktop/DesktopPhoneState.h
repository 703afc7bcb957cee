#pragma once

#include "platform/desktop/DesktopPermissions.h"
#include "platform/native/PhoneState.h"

namespace Platform {

/// A phone that rings when told to. As on a device, the call takes the focus from the app until it is over, and the
/// app learns of it only with the permission to read the phone's state.
class DesktopPhoneState : public PhoneState {
public:
    static constexpr auto kPermission = "android.permission.READ_PHONE_STATE";

    explicit DesktopPhoneState(const DesktopPermissions& permissions)
        : m_permissions(permissions)
    {
    }

    bool IsCallState() const override { return m_hasRung; }
    void ResetCallState() override { m_hasRung = false; }

    void Ring();

private:
    const DesktopPermissions& m_permissions;
    bool m_hasRung = false;
};

} // namespace Platform
