import QtQuick
import Vorlex.Desktop

AdFrame {
    id: frame
    objectName: "SimulatedVideo"
    title: frame.ad.isFinished ? "Reward earned" : "Rewarded video"
    detail: "Ad unit " + frame.ad.adUnitId

    Rectangle {
        width: 520
        height: 16
        radius: 8
        color: "#E1E4E8"

        Rectangle { width: parent.width * frame.ad.progress; height: parent.height; radius: 8; color: "#2F3B47" }
    }
    SheetButton {
        objectName: "CloseAd"
        width: 520
        text: frame.ad.isFinished ? "Close" : "Skip"
        quiet: !frame.ad.isFinished
        onClicked: frame.ad.Close()
    }
}
