#pragma once

#include "platform/face/FaceTracking.h"

#include <future>

/// Face tracking with the MediaPipe face models. They are open, so no client token is needed.
class MeshFaceTracking : public FaceTracking
{
public:
    void prepareRecognizer(const QString &resourcesPath, const std::function<void()> &fill) override;
    std::unique_ptr<Recognizer> createRecognizer(const QString &resourcesPath, QString &error) override;

private:
    struct Made
    {
        std::unique_ptr<Recognizer> recognizer;
        QString error;
    };
    static Made _make(const QString &resourcesPath);

    QString _preparedPath;
    std::future<Made> _prepared; ///< Of std::async, so that letting go of it waits for the thread.
};
