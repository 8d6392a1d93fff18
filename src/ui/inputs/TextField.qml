import QtQuick
import QtQuick.Templates as T
import Zib.Ui

// One line of input with a hint (`placeholderText`). A `warning` hangs underneath without moving anything,
// so keep `Theme.formSpacing` below the field.
T.TextField {
    id: field

    property string warning
    property int fontSize: Theme.fontButton
    // Set on a white surface.
    property bool light: false

    implicitWidth: 600
    implicitHeight: Theme.controlHeight
    color: Theme.ink
    // Controls take their font from the platform's theme, not from the application.
    font: Lettering.text(fontSize)
    leftPadding: 44
    placeholderTextColor: Theme.mutedText
    rightPadding: 44
    selectByMouse: true
    selectedTextColor: Theme.white
    selectionColor: Theme.violet
    verticalAlignment: TextInput.AlignVCenter

    Accessible.description: warning
    Accessible.name: placeholderText

    background: Plate {
        border.color: field.warning ? (field.light ? Theme.badText : Theme.yellow) : field.light ? Theme.violet : Theme.pink
        border.width: field.activeFocus || field.warning ? 4 : 0
        color: field.light ? Theme.mist : Theme.white
        opacity: field.enabled ? 1 : 0.6
        radius: height / 2
    }

    Label {
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: field.width - field.leftPadding - field.rightPadding
        color: field.placeholderTextColor
        font.pixelSize: field.font.pixelSize
        horizontalAlignment: field.effectiveHorizontalAlignment
        opacity: 0.85
        text: field.placeholderText
        visible: field.length === 0 && field.preeditText === ""

        Accessible.ignored: true
    }

    Warning {
        objectName: "warning"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 6
        light: field.light
        text: field.warning
        width: field.width
    }
}
