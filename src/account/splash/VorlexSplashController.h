#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/api/users/UserMethods.h"

namespace Vorlex {

/// The first screen. It starts the game-server client, chooses between home and the login screen, and is then
/// destroyed.
class VorlexSplashController : public Framewell::ScreenController {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// The host has started before any other behaviour does.
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;
    void Start() override { StartRoutine(StartUp()); }
    void OnHidden() override { Engine::Destroy(Item()); }

private:
    using Player = std::shared_ptr<Vantorra::VorlexSessionUser>;

    Engine::Routine StartUp();
    void LogInWithStoredAccount();
    Engine::Routine WaitForAutoLogin(Engine::Seconds delay);

    void DeviceLoginCallback(const Player& user, const TessaroConnector::ErrorPtr& error);
    void TryAutoLogin();
    void AutoLogin();
    void LoggedInVantorraCallback(const Player& user, const TessaroConnector::ErrorPtr& error);

    /// Asks a question whose other answer is the login screen.
    void Ask(const QString& question, const QString& confirmKey, Engine::Callback<> onConfirm);
    void GoToLogin();

    Player m_deviceLoginUser;
};

} // namespace Vorlex
