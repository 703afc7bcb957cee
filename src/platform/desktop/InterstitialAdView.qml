import QtQuick
import Vorlex.Engine
import Vorlex.Desktop

AdFrame {
    objectName: "SimulatedInterstitial"
    title: "Interstitial ad"
    detail: "Ad unit " + ad.adUnitId

    SimulatedAd { id: ad }

    SheetButton { width: 520; text: "Visit the advertiser"; quiet: true; onClicked: ad.Click() }
    SheetButton { objectName: "CloseAd"; width: 520; text: "Close"; onClicked: ad.Close() }
}
