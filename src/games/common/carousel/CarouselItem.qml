import QtQuick
import Zib.Games.Common
import Zib.Ui

// One card of a CarouselStrip: the nearer the middle, the larger.
Pressable {
    id: card

    required property CarouselStrip strip
    required property int index

    readonly property Carousel carousel: strip.carousel
    // 0 in the middle of the view and 1 at its edge.
    readonly property real distance: Math.abs(index * width - strip.contentX) / carousel.viewWidth

    x: carousel.viewWidth + (index - 0.5) * width
    width: carousel.cardWidth
    height: strip.height
    enabled: carousel.takesTaps
    radius: Theme.radius
    // Shrunk to nothing, a card has no inverse transform, and Qt then takes every point of the window for one of its
    // own: the tap that was meant for a card on show would pick it.
    visible: shrink.xScale > 0

    transform: Scale {
        id: shrink

        origin.x: card.width / 2
        origin.y: card.height / 2
        xScale: Math.max(0, card.carousel.maxScale - card.distance * (card.carousel.maxScale - card.carousel.minScale))
        yScale: xScale
    }

    onClicked: carousel.itemClicked(index)
}
