#pragma once

#include <QPolygonF>

/// The outline that a string pulled tight round the points would have.
QPolygonF convexHull(QList<QPointF> points);
