pragma ComponentBehavior: Bound
import QtQuick
import Zib.Ui

// A row of tabs in one pill. It never switches itself: bind `currentIndex` and act on `activated`.
Plate {
    id: tabs

    property list<string> titles
    // The tabs' object names, in the order of `titles`.
    property list<string> names
    property int currentIndex: 0
    readonly property real tabWidth: width / Math.max(1, titles.length)

    signal activated(int index)

    implicitWidth: 670
    implicitHeight: 84
    color: Theme.lilac
    radius: height / 2

    Accessible.role: Accessible.PageTabList

    Plate {
        property real position: tabs.currentIndex

        x: position * width
        width: tabs.tabWidth
        height: tabs.height
        color: Theme.purple
        radius: tabs.radius

        Behavior on position {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }
        }
    }

    Repeater {
        model: tabs.titles.length

        TextButton {
            required property int index

            objectName: tabs.names[index] ?? text
            x: index * width
            width: tabs.tabWidth
            height: tabs.height
            color: index === tabs.currentIndex ? Theme.white : Theme.purple
            font.pixelSize: 30
            horizontalPadding: 12
            text: tabs.titles[index]

            Accessible.role: Accessible.PageTab
            Accessible.selected: index === tabs.currentIndex

            onClicked: tabs.activated(index)
        }
    }
}
