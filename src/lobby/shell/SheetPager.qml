import QtQuick
import Zib.Lobby
import Zib.Ui

// A sheet over the live video, which a swipe down or a tap above it sends away. Children go under its handle.
Item {
    id: sheet

    readonly property alias pager: pager
    property real sheetTop
    property alias purple: panel.purple
    default property alias content: panel.content

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: Math.min(1, 1 - pager.position)
        visible: pager.visible && opacity > 0
    }

    VerticalSwipe {
        id: pager

        anchors.fill: parent

        FocusScope {
            id: page

            readonly property bool isOpen: pager.currentScreen === VerticalSwipe.Open

            Keys.onEscapePressed: pager.GoToScreen(VerticalSwipe.Closed)
            onIsOpenChanged: {
                if (isOpen)
                    away.forceActiveFocus();
                else
                    focus = false;
            }

            InputBlocker {
                id: away

                objectName: "close"
                anchors.fill: undefined
                width: parent.width
                height: sheet.sheetTop
                visible: page.isOpen

                Accessible.name: qsTr("Close")
                Accessible.role: Accessible.Button

                onClicked: pager.GoToScreen(VerticalSwipe.Closed)
            }
            InputBlocker {
                anchors.fill: panel
            }
            InputBlocker {
                objectName: "handle"
                anchors.fill: undefined
                y: sheet.sheetTop
                width: parent.width
                height: 40
            }
            SheetPanel {
                id: panel

                anchors.fill: parent
                anchors.topMargin: sheet.sheetTop
            }
            // Fills the gap when the sheet is pulled up.
            Rectangle {
                y: parent.height - 1
                width: parent.width
                height: parent.height
                color: sheet.purple ? Theme.deepPurple : Theme.white
            }
        }
        Item {
        }
    }
}
