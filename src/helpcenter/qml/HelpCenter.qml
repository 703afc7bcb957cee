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

        // As wide as the window, so that the bar spans it as the game's header does; the pages keep to the column.
        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: navigationColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: navigationColumn
                x: (scroller.width - width) / 2
                width: Math.min(scroller.width, root.columnWidth)

                HelpNavBar { id: navBar; x: -navigationColumn.x; width: scroller.width }
                HelpFooter { id: footer; bleed: navigationColumn.x }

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
            anchors { bottom: parent.bottom; bottomMargin: 24 }
            x: navigationColumn.x + 24
            width: navigationColumn.width - 48
        }
    }
}
