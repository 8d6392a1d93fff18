import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

ColumnLayout {
    id: editor

    required property UIProfileController profile

    function save() {
        if (saveButton.enabled) {
            // Keys must not go on reaching the fields behind the loading box.
            forceActiveFocus();
            profile.onTapUpdateUsernameAndFullname();
        }
    }

    objectName: "editProfileGroup"
    spacing: 10

    PanelHeader {
        buttonName: "back"
        isBack: true
        title: qsTr("Edit profile")

        onDismissed: editor.profile.onTapShowEditProfileGroup(false)
    }
    Pressable {
        objectName: "onTapProfilePhoto"
        text: qsTr("Change your photo")

        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 20

        background: Photo {
            size: 260
            url: editor.profile.urlPhoto
        }

        onClicked: editor.profile.onTapProfilePhoto()

        Avatar {
            objectName: "pickedPhoto"
            anchors.fill: parent
            // qmllint disable
            image: editor.profile.pickedPhoto
            // qmllint enable
            visible: editor.profile.isImportedPhoto
        }
        Plate {
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 84
            height: width
            border.color: Theme.white
            border.width: 6
            color: Theme.pink
            radius: width / 2

            Icon {
                anchors.centerIn: parent
                name: "camera"
                size: 44
            }
        }
    }

    Warning {
        objectName: "photoWarning"
        horizontalAlignment: Text.AlignHCenter
        light: true
        text: editor.profile.isPhotoRefused ? NameRules.unusablePicture : ""

        Layout.fillWidth: true
    }
    SectionTitle {
        leftPadding: 44
        text: qsTr("Username")
    }
    TextField {
        objectName: "renameUsernameInputField"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        light: true
        maximumLength: 100
        placeholderText: qsTr("Username")
        rightPadding: 100
        text: editor.profile.typedUsername
        warning: {
            if (editor.profile.usernameCheck === UIProfileController.Taken)
                return NameRules.usernameTaken;
            if (editor.profile.usernameCheck === UIProfileController.Malformed)
                return NameRules.username;
            return "";
        }

        Layout.bottomMargin: 30
        Layout.fillWidth: true

        onAccepted: editor.save()
        onTextEdited: editor.profile.checkForValidUsername(text)

        Icon {
            objectName: "usernameCheck"
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.green
            name: "check"
            visible: editor.profile.usernameCheck === UIProfileController.Acceptable
        }
    }
    SectionTitle {
        leftPadding: 44
        text: qsTr("Name")
    }
    TextField {
        objectName: "renameFullNameInputField"
        light: true
        maximumLength: 100
        placeholderText: qsTr("Name")
        text: editor.profile.typedName
        warning: {
            if (editor.profile.hasDroppedHidden)
                return NameRules.hiddenCharacters;
            return editor.profile.typedName !== "" && !editor.profile.isNameFit ? NameRules.unreadableName : "";
        }

        Layout.bottomMargin: Theme.formSpacing
        Layout.fillWidth: true

        onAccepted: editor.save()
        onTextEdited: editor.profile.editName(text)
    }
    PillButton {
        id: saveButton

        objectName: "profileSaveButton"
        // An account without a name would be sent back to the sign-in screens at the next start.
        enabled: editor.profile.usernameCheck === UIProfileController.Acceptable && editor.profile.isNameFit
        text: qsTr("Save")

        Layout.fillWidth: true

        onClicked: editor.save()
    }
    Warning {
        objectName: "profileSaveWarning"
        horizontalAlignment: Text.AlignHCenter
        light: true
        text: {
            if (editor.profile.isUnreachable)
                return Unreachable.triedAgain;
            return editor.profile.isSaveFailed ? qsTr("That could not be saved. Try again.") : "";
        }

        Layout.fillWidth: true
    }
}
