#pragma once

#include <QImage>
#include <QTransform>

/// A camera picture as the recognizer takes it: the pixels as delivered, and how to stand them upright.
struct CameraImage
{
    /// Counted as for a texture, whose first row is the bottom one: a picture that is upright in memory is Deg180.
    enum class Orientation { Deg0, Deg90, Deg180, Deg270 };

    QImage pixels;
    Orientation orientation = Orientation::Deg180;
    bool requireMirroring = true;

    /// The angle is the camera's: how far clockwise its pictures must be turned.
    static Orientation angleToOrientation(int angle);
    static int orientationToAngle(Orientation orientation);

    QSize uprightSize() const;
    /// From `pixels` to the picture that the player sees: upright, and mirrored where that is required.
    QTransform toUpright() const;
};
