import QtQuick
import Zib.Startup
import Zib.Ui

// A field for a code that came by e-mail or text message.
FormField {
    id: field

    fontSize: Theme.fontHeading
    // While it is empty the cursor waits where the hint begins, not in its middle.
    horizontalAlignment: length === 0 ? TextInput.AlignLeft : TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    leftPadding: length === 0 ? Math.max(44, (width - hint.width) / 2) : 44
    placeholderText: qsTr("Code")
    rightPadding: checkName ? 104 : 44

    TextMetrics {
        id: hint

        font: field.font
        text: field.placeholderText
    }
}
