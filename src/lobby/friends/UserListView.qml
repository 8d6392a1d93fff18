pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

ScrollList {
    id: view

    required property UserList list

    model: list.rows

    delegate: UserRow {
        width: view.width
    }
}
