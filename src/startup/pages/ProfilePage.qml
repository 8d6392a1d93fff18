import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property ProfileFlow flow

    title: qsTr("Make it yours")
    topMargin: 70

    Pressable {
        objectName: "onTapProfilePhoto"
        text: qsTr("Choose a profile photo")

        Layout.alignment: Qt.AlignHCenter
        onClicked: page.flow.onTapProfilePhoto()

        background: Avatar {
            objectName: "profileImage"
            // qmllint disable
            image: page.flow.profileImage
            // qmllint enable
            size: 220
        }

        Card {
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 76
            height: width
            color: Theme.pink
            depth: 4
            radius: width / 2

            Icon {
                anchors.centerIn: parent
                name: "camera"
                size: 44
            }
        }
        FieldWarning {
            model: page.flow.photoWarning
            text: NameRules.unusablePicture
        }
        FieldWarning {
            model: page.flow.photoUnreachableWarning
            text: qsTr("Zib can’t be reached, so this picture isn’t saved yet.")
        }
    }
    FormField {
        checkName: "usernameCheck"
        model: page.flow.authUsernameInputField
        placeholderText: qsTr("Username")

        onAccepted: fullName.forceActiveFocus()

        FieldWarning {
            model: page.flow.usernameWarning
            text: NameRules.usernameTaken
        }
        FieldWarning {
            model: page.flow.usernameFormWarning
            text: NameRules.username
        }
        FieldWarning {
            model: page.flow.backendUnreachableWarning
            text: Unreachable.triedAgain
        }
    }
    FormField {
        id: fullName

        checkName: "fullNameCheck"
        inputMethodHints: Qt.ImhNone
        model: page.flow.authFullNameInputField
        placeholderText: qsTr("Full name")

        onAccepted: age.forceActiveFocus()

        FieldWarning {
            model: page.flow.fullNameWarning
            text: NameRules.unreadableName
        }
        FieldWarning {
            model: page.flow.fullNameHiddenWarning
            text: NameRules.hiddenCharacters
        }
    }
    FormField {
        id: age

        checkName: "ageCheck"
        inputMethodHints: Qt.ImhDigitsOnly
        model: page.flow.authAgeInputField
        placeholderText: qsTr("Age")

        onAccepted: next.tapIfLit()

        FieldWarning {
            model: page.flow.ageWarning
            text: qsTr("You must be 13 or older to use Zib.")
        }
        FieldWarning {
            model: page.flow.ageNumberWarning
            text: qsTr("Enter your real age, as a number.")
        }
    }
    // For those who would rather not say. It cannot overrule an age that has been typed.
    Toggle {
        objectName: "checkToggleAge"
        active: age.model.isChecked
        enabled: age.length === 0
        text: qsTr("I’m 13 or older")

        Layout.fillWidth: true
        Layout.leftMargin: age.leftPadding
        Layout.rightMargin: 20
        onClicked: page.flow.checkToggleAge(!active)
    }
    ContinueButton {
        id: next

        model: page.flow.profileContinueButton

        onClicked: page.flow.onTapContinueProfile()

        FieldWarning {
            anchors.topMargin: 20
            model: page.flow.saveWarning
            text: qsTr("We couldn’t save your profile. Check your username and name, and try again.")
        }
        FieldWarning {
            anchors.topMargin: 20
            model: page.flow.saveUnreachableWarning
            text: Unreachable.triedAgain
        }
    }
}
