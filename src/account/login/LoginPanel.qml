import QtQuick

// One of the login screen's four panels. Its rows take `width: parent.width`.
Column {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: -90 }
    width: 544
    spacing: 18
}
