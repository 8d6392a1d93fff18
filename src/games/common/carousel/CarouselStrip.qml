import QtQuick
import Zib.Games.Common

// Shows a carousel. Its `delegate` is a CarouselItem. The arrow keys turn it too.
Flickable {
    id: strip

    required property Carousel carousel
    property alias model: cards.model
    property alias delegate: cards.delegate

    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width + (cards.count - 1) * carousel.cardWidth
    flickableDirection: Flickable.HorizontalFlick

    Component.onCompleted: {
        carousel.scrollT = strip;
        carousel.count = Qt.binding(() => cards.count);
    }
    onDragEnded: carousel.OnEndDrag()
    onDragStarted: carousel.OnBeginDrag()

    Repeater {
        id: cards
    }

    Shortcut {
        enabled: strip.visible
        sequence: "Left"

        onActivated: strip.carousel.Previous()
    }

    Shortcut {
        enabled: strip.visible
        sequence: "Right"

        onActivated: strip.carousel.Next()
    }
}
