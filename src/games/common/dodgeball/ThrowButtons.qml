import QtQuick
import Zib.Ui

// Three balls to throw: on the left, down the middle and on the right.
Row {
    id: row

    property real size: 84
    // Whom they are thrown at, for screen readers.
    property string targetName

    signal leftTapped
    signal centerTapped
    signal rightTapped

    component BallButton: Pressable {
        id: button

        property string iconName

        height: width
        pressedScale: 0.8

        background: Image {
            source: "tennis-ball.svg"
            sourceSize.height: 2 * button.width
            sourceSize.width: 2 * button.width

            Icon {
                anchors.centerIn: parent
                color: Theme.ink
                name: button.iconName
                size: button.width / 2
            }
        }
    }

    spacing: size > 84 ? 36 : 6

    BallButton {
        objectName: "onTapLeftFire"
        width: row.size
        iconName: "back"
        text: qsTr("Throw at %1 on the left").arg(row.targetName)

        onClicked: row.leftTapped()
    }
    BallButton {
        objectName: "ontapCenterFire"
        width: row.size
        iconName: "up"
        text: qsTr("Throw straight at %1").arg(row.targetName)

        onClicked: row.centerTapped()
    }
    BallButton {
        objectName: "onTapRightFire"
        width: row.size
        iconName: "forward"
        text: qsTr("Throw at %1 on the right").arg(row.targetName)

        onClicked: row.rightTapped()
    }
}
