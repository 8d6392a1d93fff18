import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

Item {
    id: page

    required property AuthNavigation navigation

    component Sticker: Emoji {
        size: 104
    }

    Sticker {
        x: 84
        y: 220
        rotation: -12
        text: "🤠"
    }
    Sticker {
        x: 545
        y: 185
        rotation: 10
        text: "🤡"
    }
    Sticker {
        x: 76
        y: 615
        rotation: 8
        text: "🤫"
    }
    Sticker {
        x: 550
        y: 610
        rotation: -6
        text: "🎾"
    }
    Logo {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: 325
    }
    Paragraph {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        font.pixelSize: 42
        text: qsTr("Party games,\nface to face")
    }

    ColumnLayout {
        x: Theme.pageMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 76
        width: parent.width - 2 * x
        spacing: 28

        Warning {
            objectName: "sessionEndedNotice"
            text: page.navigation.isSessionEndedShown ? qsTr("You were logged out: your password was changed, or you logged out on another device. Log in again to play.") : ""

            Layout.fillWidth: true
        }
        PillButton {
            objectName: "onTapRegularSignUp"
            text: qsTr("Sign up")
            variant: PillButton.White

            Layout.fillWidth: true
            onClicked: page.navigation.onTapRegularSignUp()
        }
        PillButton {
            objectName: "onTapStudentSignUp"
            text: qsTr("I am a student")

            Layout.fillWidth: true
            onClicked: page.navigation.onTapStudentSignUp()
        }
        TextButton {
            objectName: "onTapRegularLogin"
            text: qsTr("Log in")

            Layout.alignment: Qt.AlignHCenter
            onClicked: page.navigation.onTapRegularLogin()
        }
    }
}
