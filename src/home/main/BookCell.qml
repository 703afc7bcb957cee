import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

// The offer cell of the puzzle book: its cover and a few words beside it, and a button that opens its page.
Item {
    // The words may run longer than the cover; the button then moves down below them.
    height: link.y + link.height + Theme.margin + Theme.gap

    BookCellScript { cover: picture; description1: name; description2: blurb; opener: opener }

    Card {
        anchors { fill: parent; bottomMargin: Theme.gap }

        Picture {
            id: picture
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            width: 132
            height: 182
        }
        ColumnLayout {
            id: words
            anchors { left: picture.right; right: parent.right; top: picture.top; margins: Theme.margin; topMargin: 4 }
            spacing: Theme.gap

            Label { id: name; Layout.fillWidth: true; font: Theme.title; wraps: true; maximumLineCount: 2 }
            Label { id: blurb; Layout.fillWidth: true; font: Theme.body; color: Theme.quiet; wraps: true; maximumLineCount: 4 }
        }
        Button {
            id: link
            objectName: "BookLink"
            anchors { left: parent.left; right: parent.right; margins: Theme.margin }
            y: Math.max(picture.y + picture.height, words.y + words.implicitHeight) + Theme.margin
            kind: Button.Primary
            text: "BOOK_BRASTEL_BUTTON"
            icon: "open_in_new"
            onClicked: opener.OpenLink()

            OpenLinkScript { id: opener }
        }
    }
}
