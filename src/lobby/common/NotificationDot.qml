import QtQuick
import Zib.Ui

// A count on its parent's upper right corner, for as long as there is something to count.
Badge {
    required property int count

    objectName: "notificationDot"
    anchors.right: parent.right
    anchors.rightMargin: -8
    y: -6
    size: 40
    text: count
    visible: count > 0
}
