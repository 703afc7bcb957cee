import QtQuick
import Vorlex.Ui

Rectangle {
    color: Theme.card
    radius: Theme.radius
}
