import QtQuick
import Zib.Ui

// All text goes through this type, so that no name or message is ever read as markup.
// Given a width it elides; set `wrapMode` to wrap instead.
Text {
    color: Theme.white
    elide: Text.ElideRight
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText

    Accessible.name: text
    Accessible.role: Accessible.StaticText
}
