import QtQuick
import Zib.Ui

TextField {
    id: field

    implicitHeight: 84
    fontSize: 30
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    leftPadding: 84
    light: true
    placeholderText: qsTr("Search")
    rightPadding: 84

    Icon {
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.mutedText
        name: "search"
        size: 40
    }

    IconButton {
        objectName: "clear"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        iconName: "close"
        light: true
        size: 56
        text: qsTr("Clear")
        visible: field.length > 0

        onClicked: {
            field.clear();
            field.textEdited();
        }
    }
}
