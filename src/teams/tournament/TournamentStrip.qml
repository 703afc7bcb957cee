import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// The participants' cards side by side. It scrolls to the player by itself until the player drags it.
Item {
    id: root

    readonly property TournamentTableViewController controller: strip

    implicitHeight: 250

    TournamentTableViewController { id: strip; cardTemplate: Component { TournamentCard {} } contentParent: cards; scrollView: view }
    Flickable {
        id: view
        objectName: "TournamentStrip"
        anchors.fill: parent
        contentWidth: cards.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        flickDeceleration: Theme.flickDeceleration
        maximumFlickVelocity: Theme.maximumFlickVelocity
        onDragStarted: strip.UserStaredScrolling()

        Row { id: cards; height: view.height }
    }
}
