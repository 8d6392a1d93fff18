/*
 * Looks up faces safely by index and builds the matrices that draw one over a fitted picture.
 */
#include "platform/face/FrameData.h"

#include "platform/face/Lens.h"

const Face *FrameData::presentFace(int index) const
{
    const bool isPresent = hasFaceResult && index >= 0 && index < faces.size() && faces[index].presence > 0;
    return isPresent ? &faces[index] : nullptr;
}

FaceTransform FrameData::faceTransform(int index, QSizeF target, FitMode mode) const
{
    const QRectF fitted = fitRect(pictureSize, QRectF({}, target), mode);

    FaceTransform transform;
    // An index out of range gives an identity pose.
    transform.modelView = faces.value(index).pose;
    // The fit is centred, so clip space needs no offset: 480 by 640 Inside 1000 by 1000 scales x
    // by 0.75, while the view also shifts by 125 pixels.
    transform.projection.scale(float(fitted.width() / target.width()), float(fitted.height() / target.height()));
    transform.projection *= Lens::projection(pictureSize);
    transform.view.translate(float(fitted.left()), float(fitted.top()));
    transform.view.scale(float(fitted.width() / pictureSize.width()), float(fitted.height() / pictureSize.height()));
    return transform;
}
