import QtQuick
import Zib.Ui

// A white card with a small hint over one big line, which shrinks to fit.
Card {
    id: card

    property alias hint: hint.text
    property alias text: line.text
    property alias lineName: line.objectName
    property alias wrapMode: line.wrapMode
    // Sets the letters apart, so that blanks can be counted.
    property bool isSpaced: false

    PopIn {
        target: card
    }

    Paragraph {
        id: hint

        x: 24
        y: 18
        width: card.width - 2 * x
        color: Theme.violet
        font.pixelSize: Theme.fontSmall
        maximumLineCount: 1
    }

    Paragraph {
        id: line

        anchors.fill: parent
        anchors.margins: 24
        anchors.bottomMargin: 12
        anchors.topMargin: hint.text ? 54 : 12
        color: Theme.purple
        font.letterSpacing: card.isSpaced ? 6 : 0
        font.pixelSize: 50
        font.wordSpacing: card.isSpaced ? 14 : 0
        fontSizeMode: Text.Fit
        minimumPixelSize: 22
        verticalAlignment: Text.AlignVCenter
    }
}
