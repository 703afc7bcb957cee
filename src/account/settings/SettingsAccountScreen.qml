import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account

AppScreen {
    component Section: SectionTitle {
        x: 6
        height: 56
        verticalAlignment: Text.AlignBottom
    }

    component AvatarSet: Tappable {
        id: set

        property alias picture: face.source
        property alias text: caption.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 176

        Card { anchors.fill: parent; color: set.pressed ? Theme.cardPressed : Theme.card }
        Avatar { id: face; y: 18; anchors.horizontalCenter: parent.horizontalCenter; size: 96 }
        Label { id: caption; y: 126; width: parent.width; font: Theme.detail; color: Theme.quiet; centered: true; shrinks: true }
    }

    objectName: "SettingsAccountView"
    title: "Account settings"
    closesWithBackKey: false

    SettingsAccountController {
        id: account
        avatar: preview.userImage
        facebookAvatar: socialPicture.userImage
        usernameText: name
        usernameField: newName
        emailField: email
        passwordField: password
        retypePasswordField: retype
        changeEmailTitle: emailTitle
        selectProfileImageTitle: pictureTitle
        useFacebookProfile: useSocialPicture
        usernamePopupTemplate: Component { MultipleChoicePopup {} }
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            width: parent.width
            height: 200

            UserPicture { id: preview; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 152 }
            Column {
                anchors { left: preview.right; leftMargin: Theme.margin; right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 4

                Label { width: parent.width; text: "Logged in as"; font: Theme.detail; color: Theme.quiet }
                Label { id: name; objectName: "AccountName"; width: parent.width; font: Theme.heading; shrinks: true }
            }
        }

        Section { text: "Change user name" }
        Field {
            id: newName
            objectName: "NewUsername"
            width: parent.width
            icon: "person"
            placeholder: "New user name"
            maximumLength: 20
            onSubmitted: email.Focus()
        }

        Section { id: emailTitle }
        Field {
            id: email
            objectName: "AccountEmail"
            width: parent.width
            icon: "mail"
            placeholder: "Email"
            contentType: NativeInputField.EmailAddress
            onSubmitted: password.Focus()
        }
        Field {
            id: password
            objectName: "NewPassword"
            width: parent.width
            icon: "lock"
            placeholder: "New password"
            password: true
            onSubmitted: retype.Focus()
        }
        Field {
            id: retype
            objectName: "RetypePassword"
            width: parent.width
            icon: "lock"
            placeholder: "Repeat new password"
            password: true
        }

        Section { id: pictureTitle }
        RowLayout {
            width: parent.width
            spacing: Theme.gap

            AvatarSet { objectName: "AvatarsMales"; text: "Set 1"; picture: "Art/Avatars/avatar_set_00_2"; onClicked: account.AvatarsMalesClicked() }
            AvatarSet { objectName: "AvatarsFemales"; text: "Set 2"; picture: "Art/Avatars/avatar_set_10_4"; onClicked: account.AvatarsFemalesClicked() }
            AvatarSet { objectName: "AvatarsHalloween"; text: "Halloween"; picture: "Art/Avatars/avatar_set_20_3"; onClicked: account.AvatarsHalloweenClicked() }
        }
        ListRow {
            width: parent.width
            // Its title is long in some languages, and goes on to a second line rather than being cut short.
            shortestHeight: 100
            title: "Use my Facebook picture"
            titleWraps: true
            chevron: false
            leading: UserPicture { id: socialPicture; size: 64 }
            trailing: Switch { id: useSocialPicture; objectName: "UseSocialPictureSwitch" }
            onClicked: useSocialPicture.isOn = !useSocialPicture.isOn
        }

        Item { width: 1; height: Theme.gap }
        Button {
            objectName: "Logout"
            width: parent.width
            kind: Button.Danger
            icon: "logout"
            text: "Log out"
            onClicked: account.LogoutClicked()
        }
    }
}
