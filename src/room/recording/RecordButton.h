#pragma once

#include "room/recording/RecordVideo.h"

/// What the record button does: one tap starts a recording, and another or the time limit stops it.
class RecordButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(RecordVideo, recordVideo)
    /// A recording started from this button is running.
    ZIB_PROPERTY(bool, pressed, setPressed, false)
    /// The share of the limit that has gone by.
    ZIB_PROPERTY(double, countdown, setCountdown, 0)

public:
    static constexpr double MaxRecordingTime = 300;

    using Component::Component;

    Q_INVOKABLE void onPointerUp();

protected:
    void start() override;

private:
    Task StartCountDown();
    void ResetRecording();
};
