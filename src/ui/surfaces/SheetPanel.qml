import QtQuick
import Zib.Ui

// The surface of a sheet: round top corners and a grab handle, white or `purple`. Children go under the handle.
Item {
    id: panel

    property bool purple: false
    readonly property int handleHeight: 56
    default property alias content: body.data

    Plate {
        id: cap

        width: panel.width
        height: 2 * radius
        color: panel.purple ? Theme.violet : Theme.white
        radius: Theme.sheetRadius
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: cap.radius

        gradient: Gradient {
            GradientStop {
                position: 0
                color: cap.color
            }
            GradientStop {
                position: 1
                color: panel.purple ? Theme.deepPurple : Theme.white
            }
        }
    }

    Plate {
        y: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 10
        color: "#d5b5ec"
        radius: height / 2
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: panel.handleHeight
    }
}
