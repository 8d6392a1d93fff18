pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Startup
import Zib.Ui

UserListView {
    id: view

    required property SearchUsersAndContactsScrollView results

    objectName: "searchListContainer"
    list: results

    tail: Column {
        leftPadding: Theme.margin

        SectionTitle {
            text: qsTr("In your contacts")
            visible: view.results.contacts.count > 0
        }
        Repeater {
            model: view.results.contacts

            ContactCell {
                width: view.width - 2 * Theme.margin
                contacts: view.results.contacts
            }
        }
        ListStatus {
            width: view.width - 2 * Theme.margin
            height: 480
            advice: qsTr("Check the spelling, or try their username.")
            emoji: "🔍"
            load: view.results.load
            title: qsTr("Nobody by that name")
            visible: view.rowCount + view.results.contacts.count === 0
        }
    }
}
