import QtQuick
import QtQuick.Layouts
import Zib.Ui

// What an empty list shows: a picture, what is missing, and what to do about it. A child, such as a button, goes below.
ColumnLayout {
    id: empty

    property alias emoji: picture.text
    property alias title: heading.text
    property alias text: advice.text
    // Clear it on purple.
    property bool light: true

    width: 560
    spacing: 16

    Emoji {
        id: picture

        size: 120

        Layout.alignment: Qt.AlignHCenter
    }
    Paragraph {
        id: heading

        color: empty.light ? Theme.ink : Theme.white
        font.pixelSize: Theme.fontButton

        Layout.fillWidth: true
    }
    Paragraph {
        id: advice

        color: empty.light ? Theme.mutedText : Theme.softText
        font.pixelSize: 28

        Layout.bottomMargin: 12
        Layout.fillWidth: true
    }
}
