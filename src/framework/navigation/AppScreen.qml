import QtQuick
import Vorlex.Ui

// An ordinary screen: it fills the room below the header and slides sideways.
BareScreen {
    VorlexTweenSlideActivator {}
}
