import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account

BareScreen {
    objectName: "LoginView"
    headerButtons: []
    closesWithBackKey: false

    VorlexFadeActivator {}
    LoginViewController {
        id: login
        mainButtonsView: mainPanel
        loginWithVorlexAccountView: loginPanel
        registerVorlexAccountView: registerPanel
        forgotPasswordView: resetPanel
        logoSpinnerBackground: rays
    }
    FacebookLogin { id: facebookLogin; button: socialLogin }

    Ground { anchors.fill: parent }
    Picture { id: rays; anchors.centerIn: mark; width: 460; height: 460; source: "Art/Brand/logo_rays" }
    Picture {
        id: mark
        anchors { centerIn: parent; verticalCenterOffset: -330 }
        width: 300
        height: 300
        source: "Art/Brand/logo_mark"
    }

    LoginPanel {
        id: mainPanel

        Label {
            width: parent.width
            height: 250
            text: "Play with words. Beat the clock. Beat your friends."
            font: Theme.heading
            centered: true
            wraps: true
        }
        Button { width: parent.width; kind: Button.Primary; text: "Create account"; onClicked: login.RegisterUser() }
        Button { objectName: "OpenLogin"; width: parent.width; text: "Login"; onClicked: login.UsernameLogin() }
        Button {
            id: socialLogin
            objectName: "SocialLogin"
            width: parent.width
            icon: "public"
            text: "Log in with Facebook"
            onClicked: facebookLogin.LoginWithFacebookClicked()
        }
    }

    LoginPanel {
        id: loginPanel

        UsernameLoginView {
            id: credentials
            usernameInputField: name
            passwordInputField: password
            loginButton: logIn
            forgotPasswordButton: forgot
        }
        Label { width: parent.width; text: "Welcome back"; font: Theme.heading; centered: true }
        Field {
            id: name
            objectName: "LoginName"
            width: parent.width
            icon: "person"
            placeholder: "LOGIN_USER_PLACEHOLDER_USERNAME"
            onSubmitted: credentials.OnSubmit()
        }
        Field {
            id: password
            objectName: "LoginPassword"
            width: parent.width
            icon: "lock"
            placeholder: "Password"
            password: true
            onSubmitted: credentials.OnSubmit()
        }
        Button {
            id: logIn
            objectName: "LoginButton"
            width: parent.width
            kind: Button.Primary
            text: "Login"
            onClicked: credentials.LoginAction()
        }
        Button { id: forgot; width: parent.width; kind: Button.Quiet; text: "Forgot password?"; onClicked: login.ForgotPassword() }
        Button { width: parent.width; kind: Button.Quiet; text: "Back"; onClicked: login.BackToMain() }
    }

    LoginPanel {
        id: registerPanel

        RegisterUserViewController {
            id: registration
            usernamePopupTemplate: Component { MultipleChoicePopup {} }
            usernameInputField: newName
            passwordInputField: newPassword
            emailInputField: newEmail
            registerButton: create
        }
        Label { width: parent.width; text: "Create account"; font: Theme.heading; centered: true }
        Field {
            id: newName
            objectName: "RegisterName"
            width: parent.width
            icon: "person"
            placeholder: "LOGIN_USER_PLACEHOLDER_USERNAME"
            maximumLength: 20
            onSubmitted: newPassword.Focus()
        }
        Field {
            id: newPassword
            objectName: "RegisterPassword"
            width: parent.width
            icon: "lock"
            placeholder: "Password"
            password: true
            onSubmitted: newEmail.Focus()
        }
        Field {
            id: newEmail
            objectName: "RegisterEmail"
            width: parent.width
            icon: "mail"
            placeholder: "Email (optional)"
            contentType: NativeInputField.EmailAddress
            onSubmitted: registration.RegisterAction()
        }
        Button {
            id: create
            objectName: "RegisterButton"
            width: parent.width
            kind: Button.Primary
            text: "Create account"
            onClicked: registration.RegisterAction()
        }
        Button { width: parent.width; kind: Button.Quiet; text: "Back"; onClicked: login.BackToMain() }
    }

    LoginPanel {
        id: resetPanel

        ResetPasswordLoginView { id: reset; emailInputField: email; sendButton: send }
        Label { width: parent.width; text: "Reset password"; font: Theme.heading; centered: true }
        Label { width: parent.width; text: "LOGIN_USER_TEXT_RESET"; color: Theme.quiet; centered: true; wraps: true }
        Field {
            id: email
            objectName: "ResetEmail"
            width: parent.width
            icon: "mail"
            placeholder: "Email"
            contentType: NativeInputField.EmailAddress
            onSubmitted: reset.OnSubmit()
        }
        Button { id: send; objectName: "ResetSend"; width: parent.width; kind: Button.Primary; text: "Send"; onClicked: reset.OnSubmit() }
        Button { width: parent.width; kind: Button.Quiet; text: "Back"; onClicked: login.BackToLogin() }
    }
}
