import QtQuick

// A Material icon by its name; its colour comes from the element that holds it.
Text {
    textFormat: Text.PlainText
    font { family: "Material Icons"; pixelSize: 40 }
    width: 40
    height: 40
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
