import QtQuick
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// Lies over another player: the buttons that throw at them, and a frame that lights up with each throw.
GameSlot {
    id: slot

    // The toolbar lies over the lowest row.
    readonly property real bottomInset: parent && area.bottom > parent.height - 1 ? 160 : 0

    visible: uid !== "" && uid !== CurrentRoom.room.selfuid

    FireBallButtons {
        id: buttons

        uid: slot.uid

        onFired: flash.restart()
    }

    Rectangle {
        id: overlay

        objectName: "host_overlay"
        anchors.fill: parent
        border.color: Theme.yellow
        border.width: 10
        color: "transparent"
        opacity: 0

        NumberAnimation {
            id: flash

            duration: 500
            from: 1
            property: "opacity"
            target: overlay
            to: 0
        }
    }

    ThrowButtons {
        // Nobody throws at one whose device would drop the ball.
        visible: !Array.from(buttons.game.newcomers).includes(slot.uid)
        // Clear of the sign of a muted microphone.
        x: Math.max(90, (slot.width - width) / 2)
        // Above the toolbar, a low tile has only the eyes to cover.
        y: slot.bottomInset > 0 && slot.height < 500 ? 12 : slot.height - slot.bottomInset - height - 12
        size: slot.width > 400 ? 104 : 84
        targetName: CurrentRoom.room.namesByUid[slot.uid] ?? ""

        onCenterTapped: buttons.ontapCenterFire()
        onLeftTapped: buttons.onTapLeftFire()
        onRightTapped: buttons.onTapRightFire()
    }
}
