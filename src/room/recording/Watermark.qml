import QtQuick
import Zib.Ui

// Signs a recording, in the corner that the toolbar has left free.
Logo {
    objectName: "watermark"
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 44
    anchors.right: parent.right
    anchors.rightMargin: Theme.margin
    size: 84
}
