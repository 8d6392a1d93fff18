#pragma once

#include "platform/face/FaceTracking.h"

#include <QQuaternion>

/// Face tracking that sees what the test says, whatever the camera shows. Each change is seen in the next frame.
/// At first the face is neutral and lies where FakeCamera's drawn one does.
class FakeFace : public FaceTracking
{
public:
    bool isPresent = true;
    int count = 1;
    QVector3D position{0, 0.3f, -50};
    QQuaternion rotation;
    ActionUnits units{};
    /// How many images were processed.
    int imageCount = 0;

    void smile() { show(1, 1, 0.35f); }
    void openMouth() { show(0, 0, 1); }
    void relax() { show(0, 0, 0); }
    void show(float smileLeft, float smileRight, float jawOpen);

    /// Moves the head so that the tip of its nose is at this pixel of the face picture.
    void moveNoseTo(QPointF pixel);

    std::unique_ptr<Recognizer> createRecognizer(const QString &resourcesPath, QString &error) override;

private:
    class ScriptedRecognizer;
};
