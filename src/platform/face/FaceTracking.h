#pragma once

#include "platform/engine/Published.h"
#include "platform/face/Recognizer.h"

#include <functional>
#include <memory>

/// The face-tracking service.
class FaceTracking : public Published<FaceTracking>
{
public:
    virtual ~FaceTracking() = default;

    /// Lets the service start making a recognizer over that folder, for createRecognizer() to take over. `fill` puts
    /// the files there first: where the service makes them in the background, so that nothing else waits for it.
    virtual void prepareRecognizer(const QString & /*resourcesPath*/, const std::function<void()> &fill) { fill(); }
    /// A recognizer over the files in that folder; or none, and the reason in `error`.
    virtual std::unique_ptr<Recognizer> createRecognizer(const QString &resourcesPath, QString &error) = 0;
};
