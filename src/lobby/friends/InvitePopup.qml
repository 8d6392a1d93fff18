import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

Dialog {
    id: popup

    required property UserInvite invite

    objectName: "userInvite"
    title: qsTr("Friend request")
    visible: invite.isShown

    Photo {
        size: 200
        url: popup.invite.urlPhoto

        Layout.alignment: Qt.AlignHCenter
    }
    Paragraph {
        objectName: "fullName"
        color: Theme.ink
        font.pixelSize: Theme.fontButton
        maximumLineCount: 2
        text: popup.invite.fullName

        Layout.fillWidth: true
    }
    Paragraph {
        objectName: "username"
        color: Theme.mutedText
        font.pixelSize: 28
        maximumLineCount: 1
        text: popup.invite.username

        Layout.fillWidth: true
        Layout.topMargin: -20
    }
    Paragraph {
        objectName: "inviteGone"
        color: Theme.badText
        font.pixelSize: 28
        text: qsTr("This request was already answered.")
        visible: popup.invite.isGone

        Layout.fillWidth: true
    }
    PillButton {
        objectName: "onTapHideInvite"
        text: qsTr("OK")
        visible: popup.invite.isGone

        Layout.fillWidth: true

        onClicked: popup.dismissed()
    }
    PillButton {
        objectName: "onTapAcceptInvite"
        text: qsTr("Accept")
        visible: !popup.invite.isGone

        Layout.fillWidth: true

        onClicked: popup.invite.onTapAcceptInvite()
    }
    PillButton {
        objectName: "onTapDeclineInvite"
        text: qsTr("Decline")
        variant: PillButton.Soft
        visible: !popup.invite.isGone

        Layout.fillWidth: true

        onClicked: popup.invite.onTapDeclineInvite()
    }
}
