import QtQuick
import Vorlex.HelpCenter

// The help center: a layer over the whole game, closed until the player opens it.
Item {
    id: root
    anchors.fill: parent

    // The width of the column that its pages sit in; the background covers the whole layer.
    property real columnWidth: width

    QorCenter { container: container; navigation: navigation; elementSource: source }
    VorlexQorCenterLink {}
    ElementSource {
        id: source
        titleElement: Component { HelpTitle {} }
        logoElement: Component { HelpLogo {} }
        navBarElement: Component { HelpNavBar {} }
        footerBarElement: Component { HelpFooter {} }
        categoryButtonElement: Component { HelpCategoryButton {} }
        articleToggleElement: Component { HelpArticleToggle {} }
        textElement: Component { HelpText {} }
        spaceElement: Component { HelpSpace {} }
    }

    Rectangle {
        id: container
        objectName: "HelpCenterView"
        anchors.fill: parent
        OverlayBackground {}

        // Takes the touches that would otherwise reach the game beneath.
        MouseArea { anchors.fill: parent }

        Flickable {
            id: scroller
            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, root.columnWidth)
            contentWidth: width
            contentHeight: navigationColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: navigationColumn
                width: scroller.width

                HelpNavBar { id: navBar }
                HelpFooter { id: footer }

                NavigationController {
                    id: navigation
                    viewTemplate: Component { HelpView {} }
                    scrollView: scroller
                    navBar: navBar.element
                    footerBar: footer.element
                    preloaderElement: preloader.element
                }
            }
        }

        HelpPreloader {
            id: preloader
            anchors { left: scroller.left; right: scroller.right; bottom: parent.bottom; margins: 24 }
        }
    }
}
