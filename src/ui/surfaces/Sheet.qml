import QtQuick
import Zib.Ui

// A panel that slides up over its parent while `open`. It never closes itself: a tap above it, a pull downward
// or Escape emits `dismissed`.
ModalScope {
    id: sheet

    property bool open: false
    property real panelHeight: height * 0.82
    property alias purple: panel.purple
    default property alias content: panel.content
    // Bound once made, so that a sheet made open slides in too.
    property real progress: 0

    signal dismissed

    anchors.fill: parent
    enabled: open
    modal: open
    visible: progress > 0

    Component.onCompleted: progress = Qt.binding(() => open ? 1 : 0)
    Keys.onEscapePressed: dismissed()
    onOpenChanged: {
        if (open)
            pulled.y = 0;
    }

    Behavior on progress {
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutQuart
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: sheet.progress

        InputBlocker {
            onClicked: sheet.dismissed()
        }
    }

    Item {
        id: pulled

        width: sheet.width
        height: sheet.height

        NumberAnimation on y {
            id: springBack

            duration: Theme.normal
            easing.type: Easing.OutCubic
            running: false
            to: 0
        }

        InputBlocker {
            objectName: "handle"
            anchors.fill: panel
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.target: pulled

            onReleased: {
                if (pulled.y > 120)
                    sheet.dismissed();
                if (sheet.open)
                    springBack.restart();
            }
        }

        SheetPanel {
            id: panel

            y: sheet.height - sheet.progress * height
            width: sheet.width
            height: sheet.panelHeight
        }
    }
}
