import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

// Another user's card, with the conversation in it.
FocusScope {
    id: screen

    required property UserProfile profile
    required property UIMessagesController messages

    signal dismissed

    objectName: "friendProfile"
    anchors.fill: parent
    visible: messages.isOpen

    Keys.onEscapePressed: dismissed()
    onVisibleChanged: {
        if (visible)
            card.forceActiveFocus();
        else
            focus = false;
    }

    KeyboardLift {
        id: lift
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {
            onClicked: screen.dismissed()
        }
    }

    Card {
        id: card

        anchors.fill: parent
        anchors.bottomMargin: lift.bottom
        anchors.margins: 24
        anchors.topMargin: 110
        radius: Theme.sheetRadius

        PopIn {
            from: 0.9
            target: card
        }
        InputBlocker {
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 28
            spacing: 20

            RowLayout {
                spacing: 18

                Photo {
                    size: 104
                    url: screen.profile.urlPhoto
                }
                Column {
                    Layout.fillWidth: true

                    Label {
                        objectName: "fullName"
                        width: parent.width
                        color: Theme.ink
                        font.pixelSize: Theme.fontButton
                        maximumLineCount: 1
                        text: screen.profile.fullName
                    }
                    Label {
                        objectName: "username"
                        width: parent.width
                        color: Theme.mutedText
                        font.pixelSize: Theme.fontSmall
                        maximumLineCount: 1
                        text: screen.profile.username
                    }
                }
                IconButton {
                    objectName: "onTapEnableBlockAndRemoveUserPage"
                    iconName: "more"
                    light: true
                    size: Theme.smallControlHeight
                    text: qsTr("Remove or block")

                    onClicked: screen.profile.onTapEnableBlockAndRemoveUserPage(true)
                }
                IconButton {
                    objectName: "onTapCloseUserProfile"
                    iconName: "close"
                    light: true
                    size: Theme.smallControlHeight
                    text: qsTr("Close")

                    onClicked: screen.dismissed()
                }
            }
            Rectangle {
                implicitHeight: 3
                color: Theme.mist

                Layout.fillWidth: true
            }
            Conversation {
                messages: screen.messages

                Layout.fillHeight: true
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 16

                TextField {
                    id: field

                    objectName: "messageInputField"
                    implicitHeight: 88
                    fontSize: 30
                    leftPadding: 32
                    light: true
                    maximumLength: 2000
                    placeholderText: qsTr("Write a message")
                    rightPadding: 32
                    text: screen.messages.draft

                    Layout.fillWidth: true

                    onAccepted: screen.messages.onTapSendMessage()
                    onActiveFocusChanged: activeFocus ? lift.onTapMessageInputField() : lift.onDeselectMessageInputField()
                    onTextEdited: screen.messages.draft = text
                }
                IconButton {
                    objectName: "sendButton"
                    color: Theme.pink
                    enabled: screen.messages.canSend
                    iconName: "send"
                    size: 88
                    text: qsTr("Send")

                    onClicked: screen.messages.onTapSendButton()
                }
            }
        }
    }

    BlockAndRemovePage {
        profile: screen.profile
    }
}
