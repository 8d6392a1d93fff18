import QtQuick
import Zib.Ui

Label {
    bottomPadding: 4
    color: Theme.mutedText
    font.pixelSize: 28
    topPadding: 8

    Accessible.role: Accessible.Heading
}
