import QtQuick

// Makes its content only once it is wanted, and keeps it from then on, so that a start does not wait for what nobody
// has opened yet. The content lies in this item, which fills its parent.
Item {
    id: deferred

    // Once true, the content is made. It stays made however this changes later. It is read from the moment that all
    // around has been made, before which what it reads may not be set yet.
    property bool isWanted: false
    property alias content: made.delegate
    property bool _isMade: false
    property bool _isComplete: false

    anchors.fill: parent

    onIsWantedChanged: _isMade = _isMade || (_isComplete && isWanted)
    Component.onCompleted: {
        _isComplete = true;
        _isMade = isWanted;
    }
    // The content goes first, while what it reads is still there.
    Component.onDestruction: made.model = 0

    Repeater {
        id: made

        model: deferred._isMade ? 1 : 0
    }
}
