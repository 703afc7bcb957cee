import QtQuick
import Vorlex.Ui

// The backdrop behind the screens.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.35; color: Theme.ground }
        GradientStop { position: 1; color: Theme.groundDeep }
    }
}
