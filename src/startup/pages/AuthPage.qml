import QtQuick
import QtQuick.Layouts
import Zib.Ui

// The frame of a sign-in page: a picture, a heading and a line of explanation, with its children in a column below.
Item {
    id: page

    default property alias content: column.data
    property alias footer: bottomColumn.data
    property alias emoji: picture.text
    property alias title: heading.text
    property alias description: explanation.text
    property alias descriptionName: explanation.objectName
    property alias spacing: column.spacing
    property real topMargin: 150
    // The name of the back button; without one there is no way back.
    property string backName
    // Set for a page that slides in over another.
    property bool isOpaque: false

    signal back

    Backdrop {
        anchors.fill: parent
        visible: page.isOpaque

        InputBlocker {}
    }

    Column {
        id: head

        x: Theme.margin
        y: page.topMargin
        width: page.width - 2 * x
        spacing: 16

        Emoji {
            id: picture

            width: parent.width
            size: 120
            visible: text !== ""
        }
        Title {
            id: heading

            width: parent.width
        }
        Paragraph {
            id: explanation

            x: Theme.pageMargin - head.x
            width: column.width
            color: Theme.softText
            maximumLineCount: 3
            visible: text !== ""
        }
    }
    ColumnLayout {
        id: column

        x: Theme.pageMargin
        anchors.top: head.bottom
        anchors.topMargin: 44
        width: page.width - 2 * x
        spacing: Theme.formSpacing
    }
    ColumnLayout {
        id: bottomColumn

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
    }
    // Escape does what Back does. Only the page in view has its shortcut.
    Shortcut {
        enabled: page.backName !== "" && page.visible
        sequence: "Esc"

        onActivated: page.back()
    }
    IconButton {
        objectName: page.backName
        x: 28
        y: 36
        iconName: "back"
        size: 84
        text: qsTr("Back")
        visible: page.backName !== ""

        onClicked: page.back()
    }
}
