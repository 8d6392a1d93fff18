pragma Singleton
import QtQuick

// The colours and measures of every screen, in canvas units.
QtObject {
    readonly property color purple: "#6c1ea8"
    readonly property color violet: "#9737eb"
    readonly property color deepPurple: "#4a0f80"
    readonly property color pink: "#ff00e5"
    readonly property color ink: "#22073a"
    readonly property color yellow: "#ffd84d"
    readonly property color white: "#ffffff"

    // Accents, for game cards and verdicts.
    readonly property color orange: "#ff8a3d"
    readonly property color green: "#1db876"
    readonly property color blue: "#3d8bff"
    readonly property color gold: "#e5a800"
    readonly property color red: "#ff4d6a"
    readonly property color online: "#3ddc84"

    // On white surfaces.
    readonly property color lilac: "#f1e6fd"
    readonly property color mist: "#f3f0f7"
    readonly property color grey: "#cfc6dc"
    readonly property color mutedText: "#6f6185"
    readonly property color goodText: "#0b7f4c"
    readonly property color badText: "#d01c43"

    // On purple and on video.
    readonly property color softText: "#e6d3fa"
    readonly property color glass: "#9922073a"
    readonly property color frost: "#30ffffff"
    readonly property color scrim: "#b022073a"
    readonly property color shadow: "#4022073a"

    readonly property int fontSmall: 26
    readonly property int fontBody: 32
    readonly property int fontButton: 36
    readonly property int fontHeading: 44
    readonly property int fontTitle: 58
    readonly property int fontHuge: 96

    readonly property int margin: 40
    readonly property int pageMargin: 75
    readonly property int spacing: 24
    // Leaves room for the warning that hangs under a text field.
    readonly property int formSpacing: 52
    readonly property int radius: 36
    readonly property int sheetRadius: 48
    readonly property int controlHeight: 104
    readonly property int smallControlHeight: 72
    readonly property int iconButtonSize: 96

    // Animation lengths in milliseconds.
    readonly property int quick: 100
    readonly property int normal: 220
    readonly property int slow: 380
}
