import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

Item {
    id: root

    property alias title: name.text
    property alias badgeText: badge.text
    readonly property GameOverStatController controller: stat

    width: parent.width
    height: 66

    GameOverStatController {
        id: stat
        slider: bar
        fillRect: fill
        currentValueText: value
        maxValueText: limit
        levelUpBadge: badge
    }

    Label { id: name; height: 36; color: Theme.quiet }
    Badge {
        id: badge
        anchors { left: name.right; leftMargin: Theme.gap; verticalCenter: name.verticalCenter }
        text: "RECORD"
        visible: false
    }
    Label { id: value; anchors { right: limit.left; rightMargin: 22; baseline: name.baseline } font: Theme.strong }
    Label {
        id: limit
        anchors { right: parent.right; baseline: name.baseline }
        font: Theme.detail
        color: Theme.quiet

        Label { x: -15; text: "/"; font: Theme.detail; color: Theme.quiet }
    }

    BarBase {
        id: bar
        anchors.bottom: parent.bottom
        width: root.width
        height: 22

        Card { anchors.fill: parent; radius: height / 2; color: Theme.bar }
        Card {
            id: fill
            width: bar.width * bar.fillAmount
            height: bar.height
            radius: height / 2
            color: badge.visible ? Theme.highlight : Theme.second
        }
    }
}
