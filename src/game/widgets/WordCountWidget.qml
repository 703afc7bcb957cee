import QtQuick
import Vorlex.Game

RoundWidget {
    id: root

    objectName: "WordCountWidget"
    caption: "WIDGET_WORDS"

    WordcountWidgetController { wordcountText: root.figure }
}
