import QtQuick
import Zib.Lobby
import Zib.Ui

// The buttons, or the mark, that a user's row offers just now.
Row {
    id: offer

    required property UserCell cell

    component Mark: Label {
        width: 168
        height: Theme.smallControlHeight
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    PillButton {
        objectName: "addFriendButton"
        iconName: "plus"
        small: true
        text: qsTr("Add")
        visible: offer.cell.offer === UserCell.Add

        onClicked: offer.cell.onTapInviteFriend()
    }
    Mark {
        objectName: "pending"
        color: Theme.mutedText
        text: qsTr("Pending")
        visible: offer.cell.offer === UserCell.Pending
    }
    Mark {
        objectName: "added"
        color: Theme.goodText
        text: qsTr("Added")
        visible: offer.cell.offer === UserCell.Added
    }
    PillButton {
        objectName: "joinFriendButton"
        small: true
        text: qsTr("Join")
        visible: offer.cell.offer === UserCell.Join

        onClicked: offer.cell.onTapJoinFriend()
    }
    PillButton {
        objectName: "hereButton"
        small: true
        text: qsTr("Here")
        variant: PillButton.Green
        visible: offer.cell.offer === UserCell.Here

        onClicked: offer.cell.onTapHere()
    }
    IconButton {
        objectName: "waveButton"
        light: true
        size: 84
        text: qsTr("Wave")
        visible: offer.cell.offer === UserCell.Wave

        onClicked: {
            handWave.restart();
            offer.cell.onTapWaveFriend();
        }

        Emoji {
            anchors.centerIn: parent
            size: 44
            text: "👋"

            NumberAnimation on rotation {
                id: handWave

                duration: 900
                easing.type: Easing.OutElastic
                from: -50
                running: false
                to: 0
            }
        }
    }
    Row {
        spacing: 14
        visible: offer.cell.offer === UserCell.Answer

        IconButton {
            objectName: "declineInviteButton"
            iconName: "close"
            light: true
            size: 84
            text: qsTr("Decline")

            onClicked: offer.cell.onTapDeclineInvite()
        }
        IconButton {
            objectName: "acceptInviteButton"
            color: Theme.pink
            iconName: "check"
            size: 84
            text: qsTr("Accept")

            onClicked: offer.cell.onTapAcceptInvite()
        }
    }
    PillButton {
        objectName: "unblockButton"
        small: true
        text: qsTr("Unblock")
        variant: PillButton.Soft
        visible: offer.cell.offer === UserCell.Unblock

        onClicked: offer.cell.onTapUnblockUser()
    }
}
