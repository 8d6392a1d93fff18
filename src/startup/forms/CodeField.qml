import QtQuick
import Zib.Startup
import Zib.Ui

// A field for a code that came by e-mail or text message.
FormField {
    fontSize: Theme.fontHeading
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    placeholderText: qsTr("Code")
}
