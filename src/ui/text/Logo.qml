import QtQuick
import Zib.Ui

Title {
    property int size: 240

    depth: size / 60
    font.pixelSize: size
    text: "Zib"
    wrapMode: Text.NoWrap
}
