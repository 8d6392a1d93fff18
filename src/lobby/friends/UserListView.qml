import QtQuick
import Zib.Lobby
import Zib.Ui

ScrollList {
    id: view

    required property UserList list
    // Scrolls with the rows, after them. An item, because a ListView makes no footer of a bound component.
    property Item tail

    model: list.rows

    delegate: UserRow {
        width: ListView.view.width
    }
    footer: Item {
    }

    Binding {
        property: "parent"
        target: view.tail
        value: view.footerItem
    }
    Binding {
        property: "height"
        target: view.footerItem
        value: view.tail?.height ?? 0
    }
}
