import QtQuick

// Keeps taps, hovering and the wheel from whatever lies underneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onWheel: wheel => wheel.accepted = true
}
