#include "room/face/objects/FaceMeshController.h"

#include "room/face/camera/FaceTrackingManager.h"
#include "room/face/objects/FaceController.h"

#include <QDebug>
#include <QPainter>

namespace {

// Andrew's monotone chain: the lower half from left to right, then the upper half back.
QPolygonF convexHull(QList<QPointF> points)
{
    std::ranges::sort(points, {}, [](QPointF point) { return std::pair(point.x(), point.y()); });
    const auto bendsInward = [](const QPolygonF &chain, QPointF next) {
        const QPointF last = chain.last() - chain[chain.size() - 2];
        const QPointF step = next - chain.last();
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
        hull += chain;
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

void FaceMeshController::enableRecognitionResult()
{
    const FaceController *anchor = FaceController::above(this);
    FaceTrackingManager::subscribe(this,
                                   [this, faceIndex = anchor ? anchor->faceIndex() : 0](const FrameData &frameData) {
                                       if (const Face *face = frameData.presentFace(faceIndex))
                                           _vertices = face->vertices;
                                   });
}

void FaceMeshController::removeOnRecognitionResultAndOnWebCamTexture()
{
    if (FaceTrackingManager::unsubscribeDuringGame(this))
        qInfo().noquote() << "FaceMeshController removeOnRecognitionResultAndOnWebCamTexture";
}

// Every triangle would take its texture from the very pixels it covers, so the outline is all that needs filling.
void FaceMeshController::paint(QPainter &painter, const FaceProjection &projection)
{
    QList<QPointF> points;
    for (const QVector3D &vertex : std::as_const(_vertices))
        points.append(projection.map(vertex));
    painter.setPen(Qt::NoPen);
    painter.setBrush(projection.cameraPicture);
    painter.drawPolygon(convexHull(points));
}
