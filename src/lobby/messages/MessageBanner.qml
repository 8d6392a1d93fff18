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
    text: messages.dropDownText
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
    Label {
        objectName: "dropDownText"
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: banner.width - x - 32
        font.pixelSize: 30
        maximumLineCount: 2
        text: banner.text
        wrapMode: Text.Wrap

        Accessible.ignored: true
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
