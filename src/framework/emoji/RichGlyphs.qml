import QtQuick
import Vorlex.Ui

// What a Label puts in place of its plain glyphs while its text has emoji or markup.
EmojiText {
    readonly property Label label: parent as Label

    anchors.fill: parent
    font: label.font
    alignment: label.horizontalAlignment | label.verticalAlignment
    wraps: label.wraps
    shrinks: label.shrinks
    maximumLineCount: label.maximumLineCount
    sprites: ({ "1": "Art/Icons/coin", "6": "Art/Icons/ink", "8": "Art/Icons/chip", "play-icon": "Art/Icons/play" })
}
