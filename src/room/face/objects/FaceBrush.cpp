/*
 * Adds one stroke to a lasting image in each update() in which the tip has moved, and paint() only
 * draws that image. _last links the strokes: without it, the next one starts as a dot.
 */
#include "room/face/objects/FaceBrush.h"

#include "room/face/FacePicture.h"

#include <QPainter>

FaceBrush::FaceBrush(QObject *parent)
    : FaceObject(parent)
{
    // Starting again must not draw a line from where the brush last stopped.
    connect(this, &FaceBrush::paintingChanged, this, [this] { _last.reset(); });
}

void FaceBrush::clear()
{
    _paint = {};
    _last.reset();
}

void FaceBrush::paint(QPainter &painter, const FaceProjection &)
{
    painter.drawImage(0, 0, _paint);
}

void FaceBrush::update()
{
    // A face that is lost lifts the brush, or it would draw a line to wherever the face comes back.
    const std::optional<QPointF> position = _painting ? tip->positionInPicture() : std::nullopt;
    const std::optional<QPointF> from = std::exchange(_last, position);
    if (!position || position == from)
        return;

    if (_paint.isNull()) {
        // Made at the first stroke and filled, since a new QImage holds undefined pixels.
        _paint = QImage(FacePicture::size, QImage::Format_ARGB32_Premultiplied);
        _paint.fill(Qt::transparent);
    }
    QPainter painter(&_paint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_color, _lineWidth, Qt::SolidLine, Qt::RoundCap));
    if (from)
        painter.drawLine(*from, *position);
    else
        painter.drawPoint(*position);
}
