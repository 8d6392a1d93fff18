#pragma once

#include "platform/face/FrameData.h"

/// Reads the open jaw and both smiles off a face's vertices. Left and right are the person's own.
ActionUnits actionUnitsOf(const QList<QVector3D> &vertices, bool isMirrored);
