import QtQuick
import QtQuick.Templates as T
import Zib.Ui

// A clipped list with a thin scroll bar.
ListView {
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar

        implicitWidth: 20
        minimumSize: 0.06
        padding: 6
        visible: size < 1

        contentItem: Rectangle {
            color: Theme.grey
            opacity: bar.active ? 1 : 0.5
            radius: width / 2
        }
    }
}
