import QtQuick
import QtQuick.Layouts
import Zib.Room.DevTools
import Zib.Ui

Backdrop {
    QuilloLobby {
        objectName: "GameController"
        channelName: field.text.trim()
    }

    ColumnLayout {
        x: Theme.pageMargin
        y: 220
        width: parent.width - 2 * x
        spacing: Theme.formSpacing

        Logo {
            Layout.alignment: Qt.AlignHCenter
        }
        Paragraph {
            text: qsTr("Everyone who types the same name meets in one channel. Joining turns on your camera and microphone.")

            Layout.fillWidth: true
        }
        TextField {
            id: field

            objectName: "ChannelName"
            focus: true
            placeholderText: qsTr("Channel name")

            Layout.fillWidth: true
            onAccepted: QuilloButtonHandler.onButtonClicked(join)
        }
        PillButton {
            id: join

            objectName: "JoinButton"
            enabled: field.text.trim() !== ""
            text: qsTr("Join")

            Layout.fillWidth: true
            onClicked: QuilloButtonHandler.onButtonClicked(join)
        }
    }
}
