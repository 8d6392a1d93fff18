import QtQuick
import QtQuick.Layouts
import Zib.Ui

// A white panel's title, with a button that leads out of it.
RowLayout {
    id: header

    property alias title: heading.text
    property alias buttonName: button.objectName
    property bool isBack: false

    signal dismissed

    layoutDirection: isBack ? Qt.RightToLeft : Qt.LeftToRight
    spacing: Theme.spacing

    Label {
        id: heading

        objectName: "title"
        color: Theme.ink
        font.pixelSize: Theme.fontHeading
        maximumLineCount: 1

        Accessible.role: Accessible.Heading
        Layout.fillWidth: true
    }
    IconButton {
        id: button

        objectName: "close"
        iconName: header.isBack ? "back" : "close"
        light: true
        size: Theme.smallControlHeight
        text: header.isBack ? qsTr("Back") : qsTr("Close")

        onClicked: header.dismissed()
    }
}
