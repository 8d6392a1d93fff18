#pragma once

#include "platform/engine/Component.h"
#include "platform/face/FrameData.h"
#include "platform/face/Lens.h"

/// The camera through which face objects are painted. It takes on the projection that the face was measured with.
class CameraController : public Component
{
    Q_OBJECT

public:
    CameraController(QSize screen, QObject *parent);

    float farClip() const { return Lens::farClip; }
    QMatrix4x4 projection() const;

protected:
    void start() override;

private:
    void _onRecognitionResult(const FrameData &frameData);

    QSize _screen;
    float _fieldOfView = Lens::verticalFieldOfView;
    float _aspect;
};
