import QtQuick
import Zib.Lobby
import Zib.Ui

// A sheet with a title and one list of users.
Sheet {
    id: sheet

    required property UserList list
    property alias title: header.title
    property alias emoji: status.emoji
    property alias emptyTitle: status.title
    property alias advice: status.advice

    PanelHeader {
        id: header

        x: Theme.margin
        width: parent.width - 2 * x

        onDismissed: sheet.dismissed()
    }
    UserListView {
        id: view

        anchors.fill: parent
        anchors.topMargin: header.height + 16
        list: sheet.list
    }
    ListStatus {
        id: status

        anchors.fill: view
        anchors.bottomMargin: 200
        load: sheet.list.load
        visible: view.rowCount === 0
    }
}
