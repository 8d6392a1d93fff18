import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

// Where the tabs would be, for a player without a club.
ColumnLayout {
    id: entry

    required property RoomsManager rooms

    function submit() {
        if (field.length > 0)
            rooms.onTapEnterCodeInputField(field.text);
        else
            field.forceActiveFocus();
    }

    objectName: "codeInputScreen"
    spacing: 6

    RowLayout {
        spacing: 16

        TextField {
            id: field

            objectName: "codeInputField"
            implicitHeight: 84
            fontSize: 30
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            leftPadding: 84
            light: true
            maximumLength: 100
            placeholderText: qsTr("Got a club code?")

            Layout.fillWidth: true

            onAccepted: entry.submit()

            Icon {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.mutedText
                name: "school"
                size: 40
            }
        }
        PillButton {
            objectName: "onTapEnterCodeInputField"
            busy: entry.rooms.isCheckingCode
            small: true
            text: qsTr("Enter")
            variant: field.length > 0 ? PillButton.Purple : PillButton.Soft

            onClicked: entry.submit()
        }
    }
    Warning {
        objectName: "invalidCodeText"
        light: true
        text: {
            if (entry.rooms.isCodeUnreachable)
                return Unreachable.triedAgain;
            return entry.rooms.isCodeInvalid ? qsTr("No club has that code") : "";
        }

        Layout.fillWidth: true
        Layout.leftMargin: 84
    }
}
