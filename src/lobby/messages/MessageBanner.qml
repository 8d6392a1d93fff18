import QtQuick
import Zib.Lobby
import Zib.Ui

// Drops down with a new message for a few seconds. A tap opens the conversation.
Pressable {
    id: banner

    required property UIMessagesController messages
    property real progress: stay.running && !messages.isOpen ? 1 : 0

    objectName: "dropDownNotification"
    x: 24
    y: progress * (height + 40) - height - 12
    width: parent.width - 2 * x
    height: 132
    pressedScale: 0.98
    radius: 44
    // Each part isolated, so that a name in one direction can't pull the message or the colon into its own.
    text: "\u2068" + messages.dropDownName + "\u2069: \u2068" + messages.dropDownMessage + "\u2069"
    visible: progress > 0

    Accessible.role: Accessible.AlertMessage

    background: Card {
        border.color: Theme.violet
        border.width: 3
        color: Theme.ink
        radius: banner.radius
    }

    Behavior on progress {
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutCubic
        }
    }

    onClicked: messages.onTapDropDownNotification()

    Icon {
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.pink
        name: "chat"
        size: 56
    }
    Column {
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: banner.width - x - 32
        spacing: 2

        // Each keeps to the left, whatever the direction of its words, as the icon does.
        Label {
            objectName: "dropDownName"
            width: parent.width
            color: Theme.yellow
            font.pixelSize: 28
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            text: banner.messages.dropDownName

            Accessible.ignored: true
        }
        Label {
            objectName: "dropDownMessage"
            width: parent.width
            font.pixelSize: 30
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            text: banner.messages.dropDownMessage

            Accessible.ignored: true
        }
    }

    Timer {
        id: stay

        interval: 5000
    }
    Connections {
        function onDropDownRequested() {
            stay.restart();
        }
        function onIsOpenChanged() {
            stay.stop();
        }

        target: banner.messages
    }
}
