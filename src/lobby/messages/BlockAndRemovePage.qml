import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

Dialog {
    id: page

    required property UserProfile profile

    objectName: "blockAndRemovePage"
    text: qsTr("Someone you block can't find you, write to you or join you.")
    title: profile.fullName
    visible: profile.isBlockAndRemovePageShown

    onDismissed: profile.onTapEnableBlockAndRemoveUserPage(false)

    PillButton {
        objectName: "onTapRemoveFriend"
        iconName: "person-remove"
        text: qsTr("Remove friend")
        variant: PillButton.Purple
        visible: page.profile.isFriend

        Layout.fillWidth: true

        onClicked: page.profile.onTapRemoveFriend()
    }
    PillButton {
        objectName: "onTapBlockUser"
        iconName: "block"
        text: qsTr("Block")
        variant: PillButton.Red

        Layout.fillWidth: true

        onClicked: page.profile.onTapBlockUser()
    }
    TextButton {
        objectName: "cancel"
        color: Theme.purple
        text: qsTr("Cancel")

        Layout.fillWidth: true

        onClicked: page.dismissed()
    }
}
