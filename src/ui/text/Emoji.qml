import QtQuick
import Zib.Ui

// A colour emoji used as a picture.
Label {
    property int size: 96

    elide: Text.ElideNone
    font.family: "Noto Color Emoji"
    font.bold: false
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.ignored: true
}
