#pragma once

#include <QImage>
#include <QTransform>

/// Drawings that the real tracker reads as it reads a person. They are called "neutral", "smile" and "open".
namespace DrawnFaces {

constexpr QSize size{540, 960};
/// The tip of the nose in picture().
constexpr QPointF nose{270, 485};

/// For `--camera` and the driver's "camera" request.
QString path(const QString &name);
QImage picture(const QString &name);

/// Leans the head clockwise and scales it about its nose, and moves it.
QTransform movement(QPointF by, qreal degrees = 0, qreal scale = 1);
QImage moved(const QImage &picture, const QTransform &movement);

} // namespace DrawnFaces
