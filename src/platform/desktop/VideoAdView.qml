import QtQuick
import Vorlex.Engine
import Vorlex.Desktop

AdFrame {
    objectName: "SimulatedVideo"
    title: ad.isFinished ? "Reward earned" : "Rewarded video"
    detail: "Ad unit " + ad.adUnitId

    SimulatedAd { id: ad }

    Rectangle {
        width: 520
        height: 16
        radius: 8
        color: "#E1E4E8"

        Rectangle { width: parent.width * ad.progress; height: parent.height; radius: 8; color: "#2F3B47" }
    }
    SheetButton {
        objectName: "CloseAd"
        width: 520
        text: ad.isFinished ? "Close" : "Skip"
        quiet: !ad.isFinished
        onClicked: ad.Close()
    }
}
