import QtQuick
import QtQuick.Layouts
import Zib.Ui

// Every shared control on one screen.
Backdrop {
    id: gallery

    property int taps: 0
    property list<string> icons

    ColumnLayout {
        x: Theme.margin
        y: 20
        width: gallery.width - 2 * x
        spacing: Theme.spacing

        RowLayout {
            spacing: Theme.spacing

            Logo { size: 150 }
            Title { text: "Pick a game"; Layout.fillWidth: true }
            Emoji { text: "🤠" }
        }
        Label { objectName: "outside"; text: "<b>Plain</b> 12 안녕하세요 🎾 ❤️ ☺️ مرحبا" }
        TextField {
            id: email
            objectName: "email"
            placeholderText: "E-mail"
            warning: length > 0 && !text.includes("@") ? "That is not an e-mail address" : ""
            Layout.bottomMargin: 28
            Layout.fillWidth: true
        }
        PillButton {
            objectName: "next"
            enabled: email.text.includes("@")
            text: "Continue"
            Layout.fillWidth: true
            onClicked: gallery.taps++
        }
        RowLayout {
            spacing: Theme.spacing

            PillButton {
                objectName: "openSheet"
                text: "Friends"
                variant: PillButton.White
                Layout.fillWidth: true
                onClicked: sheet.open = true
            }
            PillButton {
                objectName: "openDialog"
                iconName: "leave"
                text: "Leave"
                Layout.fillWidth: true
                onClicked: dialog.visible = true
            }
        }
        RowLayout {
            PillButton { small: true; text: "Skip"; variant: PillButton.Ink }
            PillButton { small: true; text: "Yes"; iconName: "check"; variant: PillButton.Green }
            PillButton { small: true; busy: true; variant: PillButton.Yellow }
            TextButton { objectName: "share"; text: "Share"; onClicked: toast.show("Copied. Paste it to a friend!") }
        }
        RowLayout {
            spacing: Theme.spacing

            Repeater {
                model: ["leave", "mic", "person", "gamepad"]

                IconButton { required property string modelData; iconName: modelData; text: modelData }
            }
            Badge { text: "2" }
            Badge { color: Theme.yellow; size: 110; text: "24" }
        }
        Toggle { active: true; text: "I am 13 or older"; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.spacing

            Tooltip { tailEdge: Qt.TopEdge; text: "Tap here for the rules" }
            Spinner {}
            PageDots { count: 3 }
        }
        Flow {
            objectName: "icons"
            spacing: 4
            Layout.fillWidth: true

            Repeater {
                model: gallery.icons

                Icon { required property string modelData; name: modelData; size: 47 }
            }
        }
    }

    Sheet {
        id: sheet
        objectName: "sheet"
        onDismissed: open = false

        ColumnLayout {
            x: Theme.margin
            width: gallery.width - 2 * x
            spacing: Theme.spacing

            SegmentedTabs {
                titles: ["Friends", "Rooms"]
                Layout.fillWidth: true
                onActivated: index => currentIndex = index
            }
            SearchField { objectName: "search"; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.spacing

                Avatar {}
                Label { color: Theme.ink; text: "A player with a name much too long to fit"; Layout.fillWidth: true }
                IconButton { iconName: "chat"; light: true; size: 84 }
                PillButton { small: true; text: "Join" }
            }
            Toggle { light: true; text: "Notifications"; Layout.fillWidth: true }
            EmptyState { emoji: "👋"; title: "Nobody here yet"; text: "Search for a friend, or share your link." }
            PillButton { text: "Share a link"; variant: PillButton.Purple; Layout.fillWidth: true }
        }
    }

    property bool isLateSheetOpen: false
    Deferred {
        isWanted: gallery.isLateSheetOpen

        content: Sheet {
            objectName: "lateSheet"
            open: gallery.isLateSheetOpen
            onDismissed: gallery.isLateSheetOpen = false

            SearchField { objectName: "lateSearch"; x: Theme.margin; width: gallery.width - 2 * x }
        }
    }

    Dialog {
        id: dialog
        objectName: "dialog"
        emoji: "🚪"
        text: "You will land in a room of your own."
        title: "Leave this room?"
        visible: false
        onDismissed: visible = false

        PillButton { objectName: "leave"; text: "Leave"; Layout.fillWidth: true }
        PillButton { objectName: "stay"; text: "Stay"; variant: PillButton.Soft; Layout.fillWidth: true }
    }

    Toast { id: toast; objectName: "toast" }
}
