#pragma once

#include "account/permissions/AndroidPermissions.h"
#include "framework/navigation/ScreenController.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

/// The popup that explains why the game would like to see the phone's call state, with accept, later and cancel.
class GamePausePopupController : public Framewell::ScreenController, public Engine::Role<GamePausePopupController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kNeverAgainKey = "neverShowReadPhoneStatePermissionAgain";

    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void OnAcceptClicked();
    Q_INVOKABLE void OnLaterClicked()
    {
        Engine::Shielded([&] { Close(); });
    }
    Q_INVOKABLE void OnCancelClicked()
    {
        Engine::Shielded([&] { Close(); });
    }

    void PermissionCallback(const AndroidPermissions::Granted& grantedDict);

private:
    static void Close();
};

} // namespace Vorlex
