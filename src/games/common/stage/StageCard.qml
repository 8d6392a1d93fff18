import QtQuick
import Zib.Games.Common

// A card between a stage's large picture and its small ones.
PromptCard {
    required property Stage stage

    x: stage.panel.x
    y: stage.panel.y
    width: stage.panel.width
    height: stage.panel.height
}
