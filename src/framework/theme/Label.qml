import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// All text on screen. A text written in a layout is a localization key. One line that does not fit is cut short with
// an ellipsis, unless it wraps or shrinks.
LabelBase {
    id: root

    property alias font: glyphs.font
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias maximumLineCount: glyphs.maximumLineCount
    property bool centered: false
    property bool wraps: false
    property bool shrinks: false

    color: Theme.text
    implicitWidth: Math.ceil((richItem ?? glyphs).implicitWidth)
    implicitHeight: richItem ? richItem.implicitHeight : text === "" && wraps ? 0 : glyphs.implicitHeight
    baselineOffset: (richItem ?? glyphs).baselineOffset
    richLook: "qrc:/qml/Vorlex/Ui/emoji/RichGlyphs.qml"

    Text {
        id: glyphs
        anchors.fill: parent
        text: root.richItem ? "" : font.capitalization === Font.AllUppercase ? Capitals.of(root.text) : root.text
        textFormat: Text.PlainText
        color: root.color
        font: Theme.body
        horizontalAlignment: root.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: root.shrinks ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 14
    }
}
