import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property PhoneNumberEntry number

    signal continued

    emoji: "📱"

    Item {
        implicitHeight: fields.implicitHeight

        Layout.fillWidth: true

        RowLayout {
            id: fields

            width: parent.width
            spacing: 16

            FormField {
                implicitWidth: 170
                inputMethodHints: Qt.ImhDigitsOnly
                leftPadding: 64
                model: page.number.countryCodeField
                rightPadding: 24

                Accessible.name: qsTr("Country code")
                Layout.fillWidth: false
                onAccepted: digits.forceActiveFocus()

                Label {
                    x: 38
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.mutedText
                    font.pixelSize: Theme.fontButton
                    text: "+"
                }
            }
            FormField {
                id: digits

                inputMethodHints: Qt.ImhDialableCharactersOnly
                model: page.number.numberField
                placeholderText: qsTr("Phone number")

                onAccepted: next.tapIfLit()
            }
        }
        FieldWarning {
            model: page.number.missingWarning
            text: qsTr("Enter your phone number.")
        }
        FieldWarning {
            model: page.number.codeNotSentWarning
            text: qsTr("We couldn’t send a code to that number.")
        }
        FieldWarning {
            model: page.number.notANumberWarning
            text: qsTr("Use digits only.")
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
    ContinueButton {
        id: next

        model: page.number.continueButton
        text: qsTr("Text me a code")

        onClicked: page.continued()
    }
}
