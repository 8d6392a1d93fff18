/*
 * Loads the drawn faces from the source tree and moves them as a head would move.
 */
#include "support/face/DrawnFaces.h"

#include "platform/camera/StillPicture.h"
#include "support/Testing.h"

#include <QPainter>

QString DrawnFaces::path(const QString &name)
{
    return sourcePath(QString("tests/support/face/drawn_%1.svg").arg(name));
}

QImage DrawnFaces::picture(const QString &name)
{
    return readStillPicture(path(name), size);
}

QTransform DrawnFaces::movement(QPointF by, qreal degrees, qreal scale)
{
    const QPointF to = nose + by;
    // The steps apply to a point from last to first: the nose goes to the origin, is scaled and
    // turned there, and lands on `to`. Moved by (10, 0), it ends at (280, 485) whatever the angle
    // and scale.
    return QTransform::fromTranslate(to.x(), to.y())
        .rotate(degrees)
        .scale(scale, scale)
        .translate(-nose.x(), -nose.y());
}

QImage DrawnFaces::moved(const QImage &picture, const QTransform &movement)
{
    QImage result(picture.size(), picture.format());
    // The corner's colour fills what the moved picture leaves bare.
    result.fill(picture.pixel(0, 0));
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(movement);
    painter.drawImage(0, 0, picture);
    return result;
}
