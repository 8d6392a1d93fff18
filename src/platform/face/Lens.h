#pragma once

#include <QMatrix4x4>
#include <QSizeF>

/// The camera that face poses are measured against. It stands at the origin and looks down the negative z axis, with x
/// to the right of the upright picture and y up. Lengths are in centimetres.
namespace Lens {

/// Cameras don't tell theirs. A wrong one misjudges distances, but everything still lands on the right pixel.
constexpr float verticalFieldOfView = 45;
constexpr float nearClip = 1;
constexpr float farClip = 5000;

float focalLength(QSizeF picture); ///< In pixels
QMatrix4x4 projection(QSizeF picture);

/// Where a point that went through a projection lies in a picture, in pixels from its top left.
QPointF toPixels(QVector3D projected, QSizeF picture);

} // namespace Lens
