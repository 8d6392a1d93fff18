import QtQuick
import Zib.Games.Guessing
import Zib.Ui

GibberishStage {
    isRegularGibberish: true
    title: qsTr("Gibberish")
    titleColor: Theme.purple
}
