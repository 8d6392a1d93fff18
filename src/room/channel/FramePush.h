#pragma once

#include "platform/engine/Component.h"

#include <QSize>

class QuilloRoom;

/// Hands the face picture to the own tile, and to the channel for as long as somebody is there to see it.
class FramePush : public Component
{
public:
    explicit FramePush(QuilloRoom *room);

    /// Decides anew whether to push, once the record of members has settled.
    void checkSendFrames(bool isJoin);
    void enablePushFrames();

    void resizeRectPushFrame(bool isResizePushFramesInGame);
    void resizeRectSmallWindow(bool isSmallWindow);
    /// While held, a change of company leaves the picture's size as the game set it.
    void holdSize(bool isHeld) { _isSizeHeld = isHeld; }
    bool isSizeHeld() const { return _isSizeHeld; }

protected:
    void start() override;

private:
    void _pushFrame();
    /// After each frame that goes out, so many may be left out to spare a slow device.
    bool _skipsFrame();
    Task _checkingSendFrames(bool isJoin);
    Task _enablingPushFrames();
    void _resize(double divisor);

    QuilloRoom *_room;
    QSize _captureSize; ///< Invalid while the picture goes out as it is.
    bool _isSizeHeld = false;
    int _skippedFrames = 0; ///< Since the last frame that went out.
};
