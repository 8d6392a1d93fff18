import QtQuick
import Zib.Room.Face
import Zib.Ui

Backdrop {
    property alias nextScene: loader.scene

    SceneLoader {
        id: loader

        scene: "Main"
    }
}
