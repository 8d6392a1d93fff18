import Zib.App

LoaderScene {
    nextScene: "QuilloLobby"
}
