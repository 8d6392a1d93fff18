pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Desktop
import Zib.Ui

Sheet {
    id: dialog

    required property PictureDialogController files

    open: files.isOpen
    panelHeight: height - 100

    onDismissed: files.cancel()
    Component.onCompleted: path.text = files.folder

    Connections {
        function onIsOpenChanged() {
            path.text = dialog.files.folder;
        }
        function onFolderChanged() {
            path.text = dialog.files.folder;
        }

        target: dialog.files
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        RowLayout {
            Label {
                color: Theme.ink
                font.pixelSize: Theme.fontHeading
                text: qsTr("Choose a photo")

                Layout.fillWidth: true
            }
            IconButton {
                objectName: "cancel"
                iconName: "close"
                light: true
                size: 84
                text: qsTr("Cancel")

                onClicked: dialog.files.cancel()
            }
        }

        RowLayout {
            spacing: 16

            IconButton {
                objectName: "parentFolder"
                enabled: dialog.files.folder !== "/"
                iconName: "up"
                light: true
                size: 84
                text: qsTr("Parent folder")

                onClicked: dialog.files.go("..")
            }
            TextField {
                id: path

                objectName: "picturePath"
                implicitHeight: 84
                fontSize: 28
                light: true
                placeholderText: qsTr("Type a path and press Enter")
                warning: dialog.files.isPathWrong ? qsTr("There’s no folder or picture there.") : ""

                Layout.fillWidth: true

                onAccepted: dialog.files.go(text)
                onTextEdited: dialog.files.isPathWrong = false
            }
        }

        GridView {
            id: grid

            cellHeight: cellWidth + 36
            cellWidth: Math.floor(width / 3)
            clip: true
            model: dialog.files.entries

            Layout.fillHeight: true
            Layout.fillWidth: true

            delegate: Pressable {
                id: cell

                required property var modelData

                objectName: text
                width: grid.cellWidth
                height: grid.cellHeight
                radius: Theme.radius
                text: modelData.name

                onClicked: dialog.files.go(modelData.path)

                Plate {
                    id: frame

                    x: 8
                    y: 8
                    width: cell.width - 16
                    height: width
                    color: Theme.mist
                    radius: 20

                    Emoji {
                        anchors.centerIn: parent
                        text: cell.modelData.isFolder ? "📁" : "🖼️"
                        // A picture that can't be used comes as one of no size.
                        visible: thumbnail.status !== Image.Ready || thumbnail.implicitWidth === 0
                    }
                    Image {
                        id: thumbnail

                        anchors.fill: parent
                        anchors.margins: 8
                        asynchronous: true
                        autoTransform: true
                        fillMode: Image.PreserveAspectCrop
                        source: cell.modelData.isFolder ? "" : cell.modelData.thumbnail
                        sourceSize.height: 256
                        sourceSize.width: 256
                    }
                }
                Label {
                    anchors.horizontalCenter: frame.horizontalCenter
                    anchors.top: frame.bottom
                    width: frame.width
                    color: Theme.ink
                    elide: Text.ElideMiddle
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.text
                }
            }

            EmptyState {
                anchors.centerIn: parent
                emoji: "🖼️"
                text: qsTr("Go up a folder, or type where your photo is.")
                title: qsTr("No pictures here")
                visible: grid.count === 0
            }
        }
    }
}
