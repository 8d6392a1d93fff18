/*
 * Shifts an object from its anchor's origin to one vertex of the face last seen there; without an
 * anchor it stays unshifted.
 */
#include "room/face/objects/FaceLandmark.h"

#include "room/face/objects/FaceController.h"

std::optional<QMatrix4x4> FaceLandmark::trackedPose() const
{
    QMatrix4x4 pose;
    if (const FaceController *anchor = FaceController::above(this))
        pose.translate(anchor->face().vertices.value(_point));
    return pose;
}
