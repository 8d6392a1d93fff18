pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

// The club's promotion, rooms and busiest tables; or the tables of the room that is open.
Item {
    id: club

    required property RoomsManager rooms
    required property TablesManager tables
    required property UICollegeMenuController menu

    readonly property real innerWidth: width - 2 * Theme.margin

    objectName: "roomsAndTablesScrollView"

    Paragraph {
        id: title

        objectName: "collegeTitleWhitePink"
        x: 130
        width: parent.width - 2 * x
        height: 84
        color: Theme.purple
        font.pixelSize: Theme.fontHeading
        maximumLineCount: 1
        text: club.rooms.title
        verticalAlignment: Text.AlignVCenter
    }
    IconButton {
        objectName: "backButtonScrollViewTables"
        x: Theme.margin
        anchors.verticalCenter: title.verticalCenter
        iconName: "back"
        light: true
        size: Theme.smallControlHeight
        text: qsTr("Back to the rooms")
        visible: club.menu.isRoomOpen

        onClicked: club.menu.onTapBackScrollViewTables()
    }

    Flickable {
        objectName: "roomAndTableGroup"
        anchors.fill: parent
        anchors.topMargin: title.height + 8
        clip: true
        contentHeight: overview.height
        visible: !club.menu.isRoomOpen

        Column {
            id: overview

            width: club.width
            bottomPadding: Theme.margin
            spacing: 14

            Photo {
                objectName: "eventPromoImage"
                x: Theme.margin
                width: club.innerWidth
                height: width * 0.4
                radius: Theme.radius
                url: club.menu.eventPromoUrl
                visible: club.menu.hasEventPromo

                Accessible.name: club.menu.eventName
                Accessible.role: Accessible.Graphic
            }

            SectionTitle {
                leftPadding: Theme.margin
                text: qsTr("Rooms")
            }
            ListView {
                objectName: "roomContainer"
                width: club.width
                height: 226
                leftMargin: Theme.margin
                model: club.rooms.rooms
                orientation: ListView.Horizontal
                rightMargin: Theme.margin
                spacing: 17
                visible: count > 0

                delegate: RoomCard {
                }
            }
            ListStatus {
                objectName: "roomsStatus"
                width: club.width
                advice: qsTr("Look in again in a moment.")
                emoji: "🚪"
                load: club.rooms.roomsLoad
                title: qsTr("No rooms to show")
                visible: club.rooms.rooms.count === 0
            }

            SectionTitle {
                leftPadding: Theme.margin
                text: qsTr("Busiest tables")
            }
            Column {
                objectName: "tableScrollViewPreviewsContainer"

                Repeater {
                    model: club.tables.previews

                    TableCard {
                        width: club.width
                    }
                }
            }
            ListStatus {
                objectName: "tablesStatus"
                width: club.width
                advice: qsTr("Look inside a room, or invite a friend to yours.")
                emoji: "🪑"
                load: club.tables.load
                title: qsTr("No tables to show")
                visible: club.tables.previews.count === 0
            }
        }
    }

    ScrollList {
        id: roomTables

        objectName: "tablesScrollView"
        anchors.fill: parent
        anchors.topMargin: title.height + 8
        model: club.tables.roomTables
        visible: club.menu.isRoomOpen

        delegate: TableCard {
            width: club.width
        }
    }
    ListStatus {
        objectName: "roomStatus"
        anchors.fill: roomTables
        anchors.bottomMargin: 200
        advice: qsTr("Go back and try another room.")
        emoji: "🪑"
        load: club.rooms.roomLoad
        title: qsTr("No tables here")
        visible: club.menu.isRoomOpen && roomTables.count === 0
    }
}
