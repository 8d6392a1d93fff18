#pragma once

#include "platform/face/tracker/Landmarks.h"

/// A one-euro filter: it smooths a landmark hard while it rests, and hardly at all while it moves.
class LandmarkFilter
{
public:
    /// Takes each frame's measurement in turn.
    const Landmarks &apply(const Landmarks &measured);
    void reset() { _smoothed.clear(); }

private:
    Landmarks _smoothed;
    QList<QVector3D> _velocities; ///< In face widths a second
};
