/*
 * Drives the login screen, whose four panels share one place: the main buttons, the login form,
 * the registration form and the forgotten-password form. SwitchTo starts a Slide between two of
 * them, and ShowOnly sets the resting state, with one panel active and all offsets and opacities
 * reset. While m_slide runs, taps on the form buttons and the back key are ignored. A name and a
 * reason from OpenForName wait in m_nameAndReason until the screen is shown.
 */
#include "account/login/LoginViewController.h"

#include "account/login/RegisterUserViewController.h"
#include "account/login/ResetPasswordLoginView.h"
#include "account/login/UsernameLoginView.h"
#include "framework/localization/LocalizationManager.h"
#include "home/main/MainViewController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Transform.h"

namespace Vorlex {

using namespace Engine;
using namespace Framewell;

namespace {

constexpr Seconds kSlideTime{0.5};
constexpr qreal kPanelGap = 30;

// Starts and ends slowly: 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives 1. The share has to
// stay within 0 and 1.
qreal EaseInOut(qreal share)
{
    return share * share * (3 - 2 * share);
}

} // namespace

void LoginViewController::Open()
{
    NavigationManager::Instance()->SetViewControllerAsRoot(Get().View());
}

void LoginViewController::GotoMainMenu()
{
    MainViewController::Open();
}

void LoginViewController::OpenForName(const QString& name, const QString& reasonKey)
{
    // Stored before Open(), because OnWillShow reads it to choose the first panel.
    Get().m_nameAndReason.emplace(name, reasonKey);
    Open();
}

void LoginViewController::OnWillShow()
{
    // A slide cut off midway leaves panels shifted and half transparent; ShowOnly puts them right
    // in both cases below.
    m_slide.Stop();
    if (!m_nameAndReason) {
        ShowOnly(m_mainButtonsView);
        return;
    }
    GetComponent<UsernameLoginView>(m_loginWithVorlexAccountView)->FillInName(m_nameAndReason->first);
    ShowOnly(m_loginWithVorlexAccountView);
}

void LoginViewController::OnShown()
{
    // Taking the pair out shows the reason once, and the next showing starts at the main buttons.
    if (const auto nameAndReason = std::exchange(m_nameAndReason, std::nullopt))
        View()->ShowPopup(SingleButtonAlertData({}, Localize(nameAndReason->second), Localize("OK")));
}

void LoginViewController::Update()
{
    // Scaled by the frame's time, so the logo turns equally fast at any frame rate.
    const qreal turn = m_logoRotationSpeed * Clock::DeltaTime().count();
    SetLocalRotation(m_logoSpinnerBackground, LocalRotation(m_logoSpinnerBackground) + turn);
}

template <class Form>
void LoginViewController::OpenForm(QQuickItem* panel)
{
    // Tested before the fields are cleared: SwitchTo would ignore the tap during a slide, but the
    // form would already have lost its text.
    if (m_slide.IsRunning())
        return;
    GetComponent<Form>(panel)->ClearInputFields();
    SwitchTo(panel, Direction::Forward);
}

void LoginViewController::UsernameLogin()
{
    Engine::Shielded([&] { OpenForm<UsernameLoginView>(m_loginWithVorlexAccountView); });
}

void LoginViewController::RegisterUser()
{
    Engine::Shielded([&] { OpenForm<RegisterUserViewController>(m_registerVorlexAccountView); });
}

void LoginViewController::ForgotPassword()
{
    Engine::Shielded([&] { OpenForm<ResetPasswordLoginView>(m_forgotPasswordView); });
}

void LoginViewController::SwitchTo(QQuickItem* panel, Direction direction)
{
    // The incoming panel counts as current from the start of the slide, not from its end.
    if (!m_slide.IsRunning())
        m_slide = StartRoutine(Slide(std::exchange(m_currentView, panel), panel, direction));
}

Routine LoginViewController::Slide(QQuickItem* outgoing, QQuickItem* incoming, Direction direction)
{
    // The sign of the direction picks the side. With a width of 400, a direction of 1 starts the
    // incoming panel at 430 and moves it to 0, while the outgoing one goes from 0 to -430.
    const qreal distance = (incoming->width() + kPanelGap) * int(direction);
    SetActive(incoming, true);
    for (Seconds time{}; time < kSlideTime;) {
        time += Clock::DeltaTime();
        // The last step usually overshoots the slide time; the cap makes it land exactly on 1.
        const qreal progress = EaseInOut(std::min(time / kSlideTime, 1.0));
        SetOffset(outgoing, {-distance * progress, 0});
        SetOffset(incoming, {distance * (1 - progress), 0});
        outgoing->setOpacity(1 - progress);
        incoming->setOpacity(progress);
        co_await NextFrame();
    }
    // Deactivates the outgoing panel and restores its offset and opacity for its next use.
    ShowOnly(incoming);
}

void LoginViewController::ShowOnly(QQuickItem* panel)
{
    m_currentView = panel;
    for (QQuickItem* each :
         {m_mainButtonsView, m_loginWithVorlexAccountView, m_registerVorlexAccountView, m_forgotPasswordView}) {
        SetActive(each, each == panel);
        SetOffset(each, {});
        each->setOpacity(1);
    }
}

void LoginViewController::OnBackPressed()
{
    if (m_slide.IsRunning())
        return;
    // The password form goes back to the login form, the login and registration forms go back to
    // the main buttons, and only from there does the back key offer to quit.
    if (m_currentView == m_mainButtonsView)
        AskBeforeQuitting();
    else if (m_currentView == m_forgotPasswordView)
        BackToLogin();
    else
        BackToMain();
}

void LoginViewController::AskBeforeQuitting()
{
    MessageChoiceAlertData popup(Localize("QUIT_APPLICATION_TITLE"), Localize("QUIT_APPLICATION_DESCRIPTION"),
                                 Localize("QUIT_APPLICATION_EXIT_BUTTON"), Localize("Cancel"));
    popup.OnConfirm = {this, [] { Application::Quit(); }};
    View()->ShowPopup(popup);
}

void LoginViewController::ShowNotice(const QString& title, const QString& message)
{
    // Title and message are translated here, so callers pass localization keys.
    View()->ShowPopup(SingleButtonAlertData(Localize(title), Localize(message), Localize("OK")));
}

void LoginViewController::ShowLoginError(const QString& message)
{
    View()->ShowPopup(SingleButtonAlertData(LocalizationManager::ToUpper(Localize("Login Error")), Localize(message),
                                            Localize("OK")));
}

} // namespace Vorlex
