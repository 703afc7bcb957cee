import QtQuick
import Vorlex.Ui
import Vorlex.Home

Item {
    id: root

    component Entry: Label { height: 50; font: Theme.strong; shrinks: true }

    height: 50

    StatsScrollViewCell {
        leftWord: myWord
        leftScore: myScore
        rightScore: otherScore
        rightWord: otherWord
        foundColor: Theme.text
        missedColor: Theme.faint
    }

    Entry { id: myWord; x: 18; width: myScore.x - x }
    Entry { id: myScore; x: root.width / 2 - width - 16; width: 60; horizontalAlignment: Text.AlignRight }
    Entry { id: otherScore; x: root.width / 2 + 16; width: 60 }
    Entry { id: otherWord; x: root.width - width - 18; width: myWord.width; horizontalAlignment: Text.AlignRight }
}
