import QtQuick
import Vorlex.Ui
import Vorlex.Home

Item {
    height: 50

    ChatCellController { text: day }
    SectionTitle { id: day; anchors.centerIn: parent }
}
