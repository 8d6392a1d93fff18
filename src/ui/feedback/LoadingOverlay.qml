import QtQuick
import Zib.Ui

// Dims and blocks its parent during a wait.
Rectangle {
    property alias text: caption.text

    anchors.fill: parent
    color: Theme.scrim

    InputBlocker {
    }

    Spinner {
        id: spinner

        anchors.centerIn: parent
        size: 110
    }

    Paragraph {
        id: caption

        x: Theme.pageMargin
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.spacing
        width: parent.width - 2 * x
    }
}
