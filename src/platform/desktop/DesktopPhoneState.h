#pragma once

#include "platform/native/PhoneState.h"

namespace Platform {

/// A phone that rings when told to. As on a device, the call takes the focus from the app until it is over.
class DesktopPhoneState : public PhoneState {
public:
    bool IsCallState() const override { return m_hasRung; }
    void ResetCallState() override { m_hasRung = false; }

    void Ring();

private:
    bool m_hasRung = false;
};

} // namespace Platform
