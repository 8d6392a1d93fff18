import QtQuick
import Zib.Core
import Zib.Ui

// A remote picture, with a soft disc in its place while it loads.
Item {
    property alias url: picture.url
    property real size: 96
    property alias radius: plate.radius

    implicitWidth: size
    implicitHeight: size

    Plate {
        id: plate

        anchors.fill: parent
        color: Theme.lilac
        radius: height / 2
        visible: !picture.ready
    }
    RemotePicture {
        id: picture

        anchors.fill: parent
        radius: plate.radius
    }
}
