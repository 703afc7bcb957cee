import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

Label {
    Layout.fillWidth: true
    Layout.bottomMargin: Theme.gap
    color: Theme.quiet
    centered: true
    wraps: true
    maximumLineCount: 14
}
