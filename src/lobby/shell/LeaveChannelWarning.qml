import QtQuick
import QtQuick.Layouts
import Zib.Room
import Zib.Ui

Dialog {
    id: warning

    signal confirmed

    objectName: "leaveChannelWarning"
    emoji: "👋"
    text: qsTr("You'll be back in a room of your own.")
    title: qsTr("Leave this room?")
    visible: CurrentRoom.room.leaveChannelWarning

    onDismissed: CurrentRoom.room.onTapCloseLeaveChannelWarning()

    PillButton {
        objectName: "onTapLeaveChannel"
        text: qsTr("Leave")

        Layout.fillWidth: true

        onClicked: warning.confirmed()
    }
    PillButton {
        objectName: "onTapCloseLeaveChannelWarning"
        text: qsTr("Stay")
        variant: PillButton.Soft

        Layout.fillWidth: true

        onClicked: warning.dismissed()
    }
}
