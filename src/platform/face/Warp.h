#pragma once

#include <QImage>
#include <QTransform>

/// Blends a 32-bit image, opaque or premultiplied, on to an opaque one through an affine transform. The source ends in
/// the middle of its outermost pixels: give it a clear border for a smooth edge.
///
/// QPainter is much slower at this, spends as long on clear pixels as on any, and makes the frame wait for a thread
/// pool.
void warpOnto(QImage &target, const QImage &source, const QTransform &toTarget, qreal opacity = 1);
