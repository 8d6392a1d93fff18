/*
 * Sorts its own copy of the points, then builds the outline in two sweeps.
 */
#include "platform/face/ConvexHull.h"

#include <algorithm>

// Andrew's monotone chain: the lower half from left to right, then the upper half back.
QPolygonF convexHull(QList<QPointF> points)
{
    std::ranges::sort(points, {}, [](QPointF point) { return std::pair(point.x(), point.y()); });
    const auto bendsInward = [](const QPolygonF &chain, QPointF next) {
        const QPointF last = chain.last() - chain[chain.size() - 2];
        const QPointF step = next - chain.last();
        // A cross product of zero also counts, which drops duplicates and points along a straight
        // edge.
        return last.x() * step.y() <= last.y() * step.x();
    };

    QPolygonF hull;
    for (int half = 0; half < 2; ++half) {
        QPolygonF chain;
        for (const QPointF point : std::as_const(points)) {
            while (chain.size() >= 2 && bendsInward(chain, point))
                chain.removeLast();
            chain.append(point);
        }
        // Both halves keep their end points, so the leftmost and rightmost points appear twice and
        // the polygon is closed. No points give an empty one.
        hull += chain;
        std::ranges::reverse(points);
    }
    return hull;
}
