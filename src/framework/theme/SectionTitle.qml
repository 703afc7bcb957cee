import QtQuick
import Vorlex.Ui

// The small capitals above a group of cards or a figure.
Label {
    font: Theme.caption
    color: Theme.quiet
}
