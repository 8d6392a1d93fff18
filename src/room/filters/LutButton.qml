import QtQuick
import Zib.Room.Filters
import Zib.Ui

// One look in the bar, shown on the player's own face.
Pressable {
    id: button

    required property UILutController controller
    required property string lut
    readonly property bool isChosen: controller.lutSelector === lut

    objectName: lut
    width: 138
    height: 168
    radius: 28

    Accessible.checked: isChosen
    Accessible.role: Accessible.RadioButton
    onClicked: controller.onTapLUT(lut)

    LutPreview {
        id: preview

        y: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: width
        lut: button.lut
        // The linter does not know QImage.
        // qmllint disable
        original: button.controller.snapshot
        // qmllint enable
        radius: width / 2
    }
    Plate {
        objectName: "lutSelector"
        anchors.fill: preview
        anchors.margins: -9
        border.color: Theme.yellow
        border.width: 6
        color: "transparent"
        radius: width / 2
        visible: button.isChosen
    }
    Label {
        y: 130
        width: parent.width
        color: button.isChosen ? Theme.yellow : Theme.white
        font.pixelSize: 22
        horizontalAlignment: Text.AlignHCenter
        text: button.text

        Accessible.ignored: true
    }
}
