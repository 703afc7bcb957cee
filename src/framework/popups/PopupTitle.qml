import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

Label {
    Layout.fillWidth: true
    font: Theme.heading
    centered: true
    wraps: true
}
