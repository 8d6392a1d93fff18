import QtQuick
import Zib.EngineTest

Item {
    Probe {
        id: probe
        label: label
    }
    Text {
        id: label
        objectName: "label"
        text: probe.title
    }
}
