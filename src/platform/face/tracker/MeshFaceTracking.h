#pragma once

#include "platform/face/FaceTracking.h"

/// Face tracking with the MediaPipe face models. They are open, so no client token is needed.
class MeshFaceTracking : public FaceTracking
{
public:
    std::unique_ptr<Recognizer> createRecognizer(const QString &resourcesPath, QString &error) override;
};
