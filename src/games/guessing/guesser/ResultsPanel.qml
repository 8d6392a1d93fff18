pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Ui

// The score, the answers, and the way to another go. It comes with confetti.
Item {
    id: panel

    // What stands between size tags is set larger.
    property string title
    // {text, isMissed}
    property var rows: []
    property bool canPlayAgain: true

    signal playAgainTapped

    objectName: "scoreboard"
    anchors.fill: parent

    onVisibleChanged: {
        // Nothing to celebrate when none was right.
        if (visible && Array.from(rows).some(row => !row.isMissed))
            confetti.restart("burst");
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                color: "transparent"
                position: 0.35
            }
            GradientStop {
                color: Theme.deepPurple
                position: 0.58
            }
        }
    }

    Card {
        id: card

        x: 65
        y: 1030 - height
        width: 620
        height: list.y + list.height + 28
        radius: Theme.sheetRadius

        PopIn {
            target: card
        }

        Row {
            objectName: "scoreboardTitle"
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: panel.title.split(/<\/?size[^>]*>/)

                Label {
                    required property int index
                    required property string modelData

                    y: 88 - baselineOffset
                    color: index % 2 ? Theme.pink : Theme.ink
                    font.pixelSize: index % 2 ? 78 : 52
                    text: modelData
                }
            }
        }

        ScrollList {
            id: list

            objectName: "resultsContentContainer"
            x: 44
            y: 120
            width: card.width - 2 * x
            // Half a row shows that there are more.
            height: count > 0 ? Math.min(count, 8.5) * 60 : 100
            model: panel.rows

            delegate: Label {
                id: row

                required property var modelData

                objectName: modelData.isMissed ? "missed" : "got"
                width: list.width
                height: 60
                color: modelData.isMissed ? "#6c1fa7" : Theme.goodText
                leftPadding: 56
                text: modelData.text
                verticalAlignment: Text.AlignVCenter

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    color: row.color
                    name: row.modelData.isMissed ? "close" : "check"
                    size: 36
                }
            }
        }

        Paragraph {
            anchors.fill: list
            color: Theme.mutedText
            text: qsTr("None this time. Have another go!")
            verticalAlignment: Text.AlignVCenter
            visible: list.count === 0
        }
    }

    PlayAgainButton {
        y: 1054
        visible: panel.canPlayAgain

        onClicked: panel.playAgainTapped()
    }

    Confetti {
        id: confetti
    }
}
