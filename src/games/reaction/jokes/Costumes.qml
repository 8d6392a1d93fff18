pragma Singleton
import QtQuick

// The masks, and where each sits on the head. One unit of a drawing is a millimetre, and its origin is the head's.
QtObject {
    // `y` and `z` place the middle of the drawing. What is round looks the same however the head turns.
    readonly property var all: ({
            "beard": { title: qsTr("Beard"), width: 18, y: -6.3, z: 4 },
            "chefHat": { title: qsTr("Chef"), width: 21.6, y: 12.1, z: 1.5, isRound: true },
            "mustache": { title: qsTr("Mustache"), width: 15, y: -2.1, z: 6 },
            "trafficCone": { title: qsTr("Cone"), width: 20.4, y: 12, z: 1.5, isRound: true },
            "witchHat": { title: qsTr("Witch"), width: 21, y: 9.8, z: 1.5, isRound: true },
            "skull": { title: qsTr("Skull"), width: 17.6, y: 1, z: 4 },
            "apple": { title: qsTr("Apple"), width: 22.8, y: 3.1, z: 2.5 },
            "sunflower": { title: qsTr("Sunflower"), width: 24.4, y: 0.4, z: 2.5 },
            "soldier": { title: qsTr("Soldier"), width: 20.4, y: 2.2, z: 2.5, isRound: true },
            "dogHouse": { title: qsTr("Dog house"), width: 24, y: 3.1, z: 2.5 },
            "saturn": { title: qsTr("Saturn"), width: 23.2, y: 11.8, z: 1.5, isRound: true }
        })
    readonly property var names: Object.keys(all)

    function drawing(name: string): url {
        return Qt.resolvedUrl("masks/" + name + ".svg");
    }
}
