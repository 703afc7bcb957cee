import QtQuick
import Vorlex.Engine
import Vorlex.HelpCenter

// The end of every view: how to reach a person, and the maker's pages.
Item {
    id: root
    property alias element: element

    // How far its ground reaches past its sides, to the window's edges where the column is narrower.
    property real bleed: 0

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 48

    Rectangle { id: ground; anchors { fill: parent; leftMargin: -root.bleed; rightMargin: -root.bleed } }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 32 }
        spacing: 16

        Item {
            width: parent.width
            implicitHeight: heading.implicitHeight
            Text {
                id: heading
                anchors { left: parent.left; right: parent.right; margins: 24 }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            TitleElement { id: headingElement; textField: heading }
        }
        Item {
            width: parent.width
            implicitHeight: body.implicitHeight
            Rectangle { id: bodyGround; anchors.fill: parent; color: "transparent" }
            Text {
                id: body
                anchors { left: parent.left; right: parent.right; margins: 24 }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            BarTextElement { id: bodyElement; background: bodyGround; textField: body }
        }
        Item {
            width: parent.width
            height: 96
            Tappable {
                id: contact
                objectName: "HelpCenterContact"
                anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
                height: 88
                Rectangle { id: contactGround; anchors.fill: parent; radius: 24; opacity: contact.pressed ? 0.8 : 1 }
                Text { id: contactLabel; anchors.centerIn: parent; textFormat: Text.PlainText }
                ContactButtonElement { id: contactElement; background: contactGround; textField: contactLabel; button: contact }
            }
        }
        Item {
            width: parent.width
            height: social.height
            Rectangle { id: socialGround; anchors.fill: parent; color: "transparent" }
            Row {
                id: social
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 32
                HelpBarButton { id: twitter; objectName: "HelpCenterTwitter"; icon: "tag"; element.autoApplyTheme: false }
                HelpBarButton { id: facebook; objectName: "HelpCenterFacebook"; icon: "thumb_up"; element.autoApplyTheme: false }
                HelpBarButton { id: website; objectName: "HelpCenterWebsite"; icon: "public"; element.autoApplyTheme: false }
            }
            SocialBarElement {
                id: socialElement; background: socialGround
                twitterButton: twitter.element; facebookButton: facebook.element; websiteButton: website.element
            }
        }
    }
    FooterBarElement {
        id: element; background: ground
        titleText: headingElement; bodyText: bodyElement; socialBar: socialElement; contactButton: contactElement
    }
}
