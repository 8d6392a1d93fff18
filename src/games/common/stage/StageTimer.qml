import QtQuick
import Zib.Games.Common

// The seconds of a turn, beside a stage's large picture and under the filter button.
TimerDisc {
    required property Stage stage

    objectName: "timerText"
    x: stage.star.x + stage.star.width - 12
    y: 150
}
