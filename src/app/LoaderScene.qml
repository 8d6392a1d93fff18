import QtQuick
import Zib.Room.Face
import Zib.Ui

Backdrop {
    SceneLoader {
        scene: "Main"
    }
}
