import QtQuick
import Zib.Ui

// All text goes through this type, so that no name or message is ever read as markup.
// Given a width it elides; set `wrapMode` to wrap instead.
// It starts where the layout starts, whatever the script: a name written right to left would otherwise go to the far
// end of its row, away from the photo beside it.
Text {
    color: Theme.white
    elide: Text.ElideRight
    font.pixelSize: Theme.fontBody
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText

    Accessible.name: text
    Accessible.role: Accessible.StaticText
}
