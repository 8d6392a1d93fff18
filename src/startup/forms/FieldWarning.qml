import QtQuick
import Zib.Startup

// A warning that hangs under its parent without moving anything. It has room for one line.
PageWarning {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.bottom
    anchors.topMargin: 8
    width: 690
}
