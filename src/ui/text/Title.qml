pragma ComponentBehavior: Bound
import QtQuick
import Zib.Ui

// A heading with the pink and ink offset shadows.
Paragraph {
    id: title

    property real depth: Math.max(2, font.pixelSize / 26)

    font.pixelSize: Theme.fontTitle

    Accessible.role: Accessible.Heading

    Repeater {
        model: [Theme.ink, Theme.pink]

        Paragraph {
            required property int index
            required property color modelData

            x: title.depth * (2 - index)
            y: x
            z: -1
            width: title.width
            height: title.height
            color: modelData
            elide: title.elide
            font: title.font
            fontSizeMode: title.fontSizeMode
            horizontalAlignment: title.horizontalAlignment
            lineHeight: title.lineHeight
            maximumLineCount: title.maximumLineCount
            minimumPixelSize: title.minimumPixelSize
            text: title.text
            verticalAlignment: title.verticalAlignment
            wrapMode: title.wrapMode

            Accessible.ignored: true
        }
    }
}
