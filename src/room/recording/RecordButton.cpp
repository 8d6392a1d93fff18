#include "room/recording/RecordButton.h"

#include "platform/phone/Permissions.h"

void RecordButton::start()
{
    // A recording also ends without the button, when the disk is full.
    connect(recordVideo, &RecordVideo::isRecordingChanged, this, [this] {
        if (!recordVideo->isRecording())
            ResetRecording();
    });
}

void RecordButton::onPointerUp()
{
    if (pressed())
        return recordVideo->StopRecording();

    // Where there is no prompt the answer comes at once, and the tap need not be repeated.
    Permissions *permissions = Permissions::instance();
    if (!permissions->isGranted(Permission::Storage))
        permissions->request(Permission::Storage);
    if (!permissions->isGranted(Permission::Storage))
        return;

    recordVideo->StartRecording();
    setPressed(recordVideo->isRecording());
    if (pressed())
        StartCountDown();
}

Task RecordButton::StartCountDown()
{
    const double startTime = Clock::instance()->seconds();
    while (countdown() < 1) {
        co_await nextFrame();
        setCountdown((Clock::instance()->seconds() - startTime) / MaxRecordingTime);
    }
    recordVideo->StopRecording();
}

void RecordButton::ResetRecording()
{
    setPressed(false);
    stopTasks();
    setCountdown(0);
}
