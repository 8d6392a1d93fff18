import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property PhoneNumberEntry number
    required property InputField code
    required property FormWarning wrongCodeWarning
    property alias codeLength: field.maximumLength
    property alias resendName: again.objectName

    signal resend

    description: number.description
    emoji: "💬"
    title: qsTr("Check your texts")

    CodeField {
        id: field

        model: page.code
        placeholderText: qsTr("%1-digit code").arg(maximumLength)

        FieldWarning {
            model: page.wrongCodeWarning
            text: qsTr("That code isn’t right.")
        }
        FieldWarning {
            model: page.number.codeNotSentWarning
            text: qsTr("We couldn’t send a code to that number.")
        }
        FieldWarning {
            model: page.number.numberTakenWarning
            text: qsTr("That number belongs to another account.")
        }
        FieldWarning {
            model: page.number.backendUnreachableWarning
            text: Unreachable.triedAgain
        }
    }
    TextButton {
        id: again

        text: justSent.running ? qsTr("Code sent!") : qsTr("Send the code again")

        Layout.alignment: Qt.AlignHCenter
        onClicked: page.resend()
    }

    Timer {
        id: justSent

        interval: 2000
    }
    Connections {
        target: page.number

        function onCodeSent() {
            justSent.restart();
        }
    }
}
