#include "room/face/objects/FaceMeshController.h"

#include "platform/face/ConvexHull.h"
#include "room/face/camera/FaceTrackingManager.h"
#include "room/face/objects/FaceController.h"

#include <QDebug>
#include <QPainter>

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
    if (!_isAnythingBehind())
        return;
    QList<QPointF> points;
    for (const QVector3D &vertex : std::as_const(_vertices))
        points.append(projection.map(vertex));
    painter.setPen(Qt::NoPen);
    painter.setBrush(projection.cameraPicture);
    painter.drawPolygon(convexHull(points));
}

// The groups that hold the mesh come before it in any case.
bool FaceMeshController::_isAnythingBehind() const
{
    qsizetype groups = 0;
    for (const FaceObject *group = parentObject(); group; group = group->parentObject())
        ++groups;
    return shown().value(groups).object != this;
}
