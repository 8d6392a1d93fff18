import QtQuick
import Zib.Core
import Zib.Ui

// The watchdog and what it shows. It lies over every screen, and taps pass through it.
Item {
    UIWarningController {
        id: watchdog
    }

    Plate {
        objectName: "internetWarning"
        y: 132 * opacity
        anchors.horizontalCenter: parent.horizontalCenter
        width: notice.width + 72
        height: 84
        color: Theme.badText
        opacity: watchdog.internetWarning ? 1 : 0
        radius: height / 2
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }

        Row {
            id: notice

            anchors.centerIn: parent
            spacing: 16

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: watchdog.isBackendTroubled ? "warning" : "wifi-off"
                size: 44
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: watchdog.warningText

                Accessible.role: Accessible.AlertMessage
            }
        }
    }

    Icon {
        objectName: "noWifi"
        anchors.margins: 12
        anchors.right: parent.right
        anchors.top: parent.top
        color: Theme.red
        name: "wifi-off"
        visible: watchdog.noWifi
    }
}
