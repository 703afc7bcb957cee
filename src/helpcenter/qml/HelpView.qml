import QtQuick

// One view of the help center: its elements, top down.
Column {
    width: parent ? parent.width : 0
    topPadding: 8
    bottomPadding: 16
}
