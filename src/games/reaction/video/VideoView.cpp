/*
 * Takes over the player's texture whenever it changes; without an image the last proportion stays.
 */
#include "games/reaction/video/VideoView.h"

VideoView::VideoView(QQuickItem *parent)
    : FrameView(parent)
{
    connect(player(), &VideoPlayer::textureChanged, this, [this] {
        setImage(player()->texture());
        if (hasImage())
            setProportion(qreal(image().width()) / image().height());
    });
}
