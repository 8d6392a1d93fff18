pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

// The player's own profile, the settings, and the way out.
Sheet {
    id: sheet

    required property UILobbyController lobby

    component Setting: Toggle {
        light: true

        Layout.fillWidth: true
    }

    objectName: "profile"
    open: lobby.isProfileShown
    panelHeight: 1164

    onOpenChanged: {
        if (open)
            own.reloadProfile();
    }
    onDismissed: {
        own.onTapShowEditProfileGroup(false);
        lobby.onTapHideProfile();
    }

    UIProfileController {
        id: own
    }
    UISettingsController {
        id: settings
    }

    // The player opens it only once they are in the room.
    Deferred {
        isWanted: sheet.open || sheet.lobby.isSettled

        content: Item {
            anchors.fill: parent

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 64
                anchors.bottomMargin: 40
                anchors.topMargin: 12
                spacing: 20
                visible: !own.isEditing

                Photo {
                    objectName: "profileImage"
                    size: 220
                    url: own.urlPhoto

                    Layout.alignment: Qt.AlignHCenter
                }
                Paragraph {
                    objectName: "profileName"
                    color: Theme.ink
                    font.pixelSize: Theme.fontHeading
                    maximumLineCount: 2
                    text: own.profileName

                    Layout.fillWidth: true
                }
                Paragraph {
                    objectName: "profileUsername"
                    color: Theme.mutedText
                    font.pixelSize: 30
                    maximumLineCount: 1
                    text: own.profileUsername

                    Layout.fillWidth: true
                    Layout.topMargin: -16
                }
                PillButton {
                    objectName: "onTapShowEditProfileGroup"
                    iconName: "edit"
                    small: true
                    text: qsTr("Edit profile")

                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 20

                    onClicked: own.onTapShowEditProfileGroup(true)
                }

                Setting {
                    objectName: "notificationsToggle"
                    active: settings.notificationsOn
                    text: active && settings.areNotificationsUnavailable ? qsTr("Notifications (not on this device)") : qsTr("Notifications")

                    onClicked: settings.onTapNotifications()
                }
                Setting {
                    objectName: "invitesToggle"
                    active: settings.invitesOn
                    text: qsTr("Invitations")

                    onClicked: settings.onTapInvites()
                }
                Item {
                    Layout.fillHeight: true
                }
                PillButton {
                    objectName: "onTapShowBlocksScrollView"
                    iconName: "block"
                    text: qsTr("Blocked users")
                    variant: PillButton.Soft

                    Layout.fillWidth: true

                    onClicked: sheet.lobby.onTapShowBlocksScrollView()
                }
                TextButton {
                    objectName: "onTapSignOut"
                    color: Theme.badText
                    text: qsTr("Sign out")

                    Layout.fillWidth: true

                    onClicked: sheet.lobby.onTapSignOut()
                }
            }
            IconButton {
                objectName: "onTapHideProfile"
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                iconName: "close"
                light: true
                size: Theme.smallControlHeight
                text: qsTr("Close")
                visible: !own.isEditing

                onClicked: sheet.dismissed()
            }

            ProfileEditor {
                x: Theme.margin
                width: parent.width - 2 * x
                profile: own
                visible: own.isEditing
            }
        }
    }
}
