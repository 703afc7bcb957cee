#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

/// The way in for a player without a stored account: four panels that slide sideways. Each form has a controller of
/// its own.
class LoginViewController : public Framewell::ScreenController, public Engine::Role<LoginViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainButtonsView MEMBER m_mainButtonsView)
    Q_PROPERTY(QQuickItem* loginWithVorlexAccountView MEMBER m_loginWithVorlexAccountView)
    Q_PROPERTY(QQuickItem* registerVorlexAccountView MEMBER m_registerVorlexAccountView)
    Q_PROPERTY(QQuickItem* forgotPasswordView MEMBER m_forgotPasswordView)
    Q_PROPERTY(QQuickItem* logoSpinnerBackground MEMBER m_logoSpinnerBackground)
    Q_PROPERTY(qreal logoRotationSpeed MEMBER m_logoRotationSpeed)

public:
    static constexpr auto kNoConnectionText =
        "Tembit requires an internet connection to be able to run. Please check that you have working 3G or WiFi";

    /// Makes the screen the root.
    static void Open();
    /// Makes the screen the root with the login form open on that name, and tells the player why, a key.
    static void OpenForName(const QString& name, const QString& reasonKey);

    // The panel switches; each is ignored while another runs.
    Q_INVOKABLE void UsernameLogin();
    Q_INVOKABLE void RegisterUser();
    Q_INVOKABLE void ForgotPassword();
    Q_INVOKABLE void BackToMain()
    {
        Engine::Shielded([&] { SwitchTo(m_mainButtonsView, Direction::Back); });
    }
    Q_INVOKABLE void BackToLogin()
    {
        Engine::Shielded([&] { SwitchTo(m_loginWithVorlexAccountView, Direction::Back); });
    }

    static void GotoMainMenu();

    // The forms' one-button popups; the arguments are keys.
    void ShowNotice(const QString& title, const QString& message);
    void ShowLoginError(const QString& message);

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnBackPressed() override;
    void Update() override;

private:
    enum class Direction { Forward = 1, Back = -1 };

    template <class Form>
    void OpenForm(QQuickItem* panel);
    void SwitchTo(QQuickItem* panel, Direction direction);
    Engine::Routine Slide(QQuickItem* outgoing, QQuickItem* incoming, Direction direction);
    void ShowOnly(QQuickItem* panel);
    void AskBeforeQuitting();

    QQuickItem* m_mainButtonsView = nullptr;
    QQuickItem* m_loginWithVorlexAccountView = nullptr;
    QQuickItem* m_registerVorlexAccountView = nullptr;
    QQuickItem* m_forgotPasswordView = nullptr;
    QQuickItem* m_logoSpinnerBackground = nullptr;
    qreal m_logoRotationSpeed = 10;

    QQuickItem* m_currentView = nullptr;
    Engine::RoutineHandle m_slide;
    /// What the next showing opens on: the name for the login form, and why it opens there.
    std::optional<std::pair<QString, QString>> m_nameAndReason;
};

} // namespace Vorlex
