import QtQuick

// While its item is dragged, keeps the middle of that item under the pointer.
DragHandler {
    id: dragger

    // After each move.
    signal dragged

    target: null

    onCentroidChanged: {
        if (!active)
            return;
        const item = dragger.parent;
        const pointer = item.parent.mapFromItem(null, centroid.scenePosition);
        item.x = pointer.x - item.width / 2;
        item.y = pointer.y - item.height / 2;
        dragged();
    }
}
