pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

// The buttons, or the mark, that a user's row offers just now.
Loader {
    id: offer

    required property UserCell cell

    component Mark: Label {
        width: 168
        height: Theme.smallControlHeight
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // In the order of UserCell.Offer.
    sourceComponent: [add, pending, added, join, here, wave, answer, unblock][cell.offer]

    Component {
        id: add

        PillButton {
            objectName: "addFriendButton"
            iconName: "plus"
            small: true
            text: qsTr("Add")

            onClicked: offer.cell.onTapInviteFriend()
        }
    }
    Component {
        id: pending

        Mark {
            objectName: "pending"
            color: Theme.mutedText
            text: qsTr("Pending")
        }
    }
    Component {
        id: added

        Mark {
            objectName: "added"
            color: Theme.goodText
            text: qsTr("Added")
        }
    }
    Component {
        id: join

        PillButton {
            objectName: "joinFriendButton"
            small: true
            text: qsTr("Join")

            onClicked: offer.cell.onTapJoinFriend()
        }
    }
    Component {
        id: here

        PillButton {
            objectName: "hereButton"
            small: true
            text: qsTr("Here")
            variant: PillButton.Green

            onClicked: offer.cell.onTapHere()
        }
    }
    Component {
        id: wave

        IconButton {
            objectName: "waveButton"
            light: true
            size: 84
            text: qsTr("Wave")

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
    }
    Component {
        id: answer

        Row {
            spacing: 14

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
    }
    Component {
        id: unblock

        PillButton {
            objectName: "unblockButton"
            small: true
            text: qsTr("Unblock")
            variant: PillButton.Soft

            onClicked: offer.cell.onTapUnblockUser()
        }
    }
}
