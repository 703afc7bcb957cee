import QtQuick
import Vorlex.Ui
import Vorlex.Game

RoundWidget {
    id: root

    objectName: "GhostScoreWidget"
    caption: "WIDGET_GHOST"

    PeepingtomWidgetController { wordcountText: root.figure; canvasGroup: root; leadingColor: Theme.good; losingColor: Theme.bad }
}
