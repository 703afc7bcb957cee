import QtQuick
import Vorlex.Desktop

AdFrame {
    id: frame
    objectName: "SimulatedInterstitial"
    title: "Interstitial ad"
    detail: "Ad unit " + frame.ad.adUnitId

    SheetButton { width: 520; text: "Visit the advertiser"; quiet: true; onClicked: frame.ad.Click() }
    SheetButton { objectName: "CloseAd"; width: 520; text: "Close"; onClicked: frame.ad.Close() }
}
