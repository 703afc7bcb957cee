import QtQuick

Text {
    color: "#1C242C"
    font.family: "Manrope"
    font.pixelSize: 26
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
