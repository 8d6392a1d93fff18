import QtQuick
import QtQuick.Templates as T
import Zib.Ui

// A clipped list with a thin scroll bar.
ListView {
    // The rows that the model holds. The view's own `count` is told as it lays them out, so what is laid out with the
    // rows (a margin, a header, a footer) and bound to it would change the layout that told it: a loop, which leaves
    // the last list's status standing.
    readonly property int rowCount: model?.count ?? count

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
