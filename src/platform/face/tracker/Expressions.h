#pragma once

#include "platform/face/tracker/RestingFace.h"

/// Reads the open jaw and both smiles of one person, each against that person's own face at rest.
class ExpressionReader
{
public:
    /// `face` is one that the tracker has just measured in `image`. Left and right are the person's own.
    ActionUnits read(const Face &face, const CameraImage &image);
    /// Someone else may be before the camera now.
    void reset() { _rest.reset(); }

private:
    RestingFace _rest;
};
