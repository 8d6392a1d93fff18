import QtQuick
import Zib.Games.Guessing
import Zib.Ui

GibberishStage {
    isNSFWGibberish: true
    title: qsTr("NSFW Gibberish")
    titleColor: Theme.pink
}
