/*
 * Sends the face picture to the video channel when a frame ends, provided the room wants frames
 * sent, has an engine and the skip count lets this one through. Whether frames are wanted depends
 * on the number of members, read after a short wait. The resize methods only store a size, which
 * the next push applies.
 */
#include "room/channel/FramePush.h"

#include "core/config/Config.h"
#include "platform/channel/VideoChannel.h"
#include "platform/engine/Engine.h"
#include "room/QuilloRoom.h"
#include "room/face/FacePicture.h"
#include "room/tiles/PlayerLayoutsController.h"

FramePush::FramePush(QuilloRoom *room)
    : Component(room)
    , _room(room)
{
}

void FramePush::start()
{
    FacePicture *picture = FacePicture::instance();
    PlayerTile *tile = _room->selfiePushFrame();
    connect(picture, &FacePicture::changed, this, [=] { tile->setFrame(picture->ownImage()); });
    connect(picture, &FacePicture::isCameraMissingChanged, this,
            [=] { tile->setIsCameraMissing(picture->isCameraMissing()); });
    // After the picture's own connection, so that this frame's picture goes out and not the last one's.
    connect(Engine::instance(), &Engine::frameEnded, this, &FramePush::_pushFrame);
}

bool FramePush::_skipsFrame()
{
    const int skipped = Config::deployment().IS_SKIP_PUSH_FRAMES ? Config::SKIP_FRAMES_UI : Config::SKIP_FRAMES_DEVICE;
    // The old count decides, and the new one wraps to 0 after the last skip. With skipped at 2 it
    // runs 0, 1, 2, 0: one frame goes out, two stay back.
    return std::exchange(_skippedFrames, _skippedFrames >= skipped ? 0 : _skippedFrames + 1) > 0;
}

void FramePush::_pushFrame()
{
    // _skipsFrame stands last because calling it advances the count.
    if (!_room->isSendFrame() || !_room->hasEngine() || _skipsFrame())
        return;
    const QImage picture = FacePicture::instance()->image();
    VideoChannel::instance()->pushVideoFrame(_captureSize.isValid() ? picture.scaled(_captureSize) : picture);
}

void FramePush::checkSendFrames(bool isJoin)
{
    _checkingSendFrames(isJoin);
}

Task FramePush::_checkingSendFrames(bool isJoin)
{
    co_await nextFrame();
    if (isJoin)
        co_await seconds(0.5);
    // The own uid is listed too, so 2 means one other person.
    _room->setIsSendFrame(_room->uids().size() >= 2);
}

void FramePush::enablePushFrames()
{
    _enablingPushFrames();
}

Task FramePush::_enablingPushFrames()
{
    co_await nextFrame();
    FacePicture::instance()->cameraDevice.openCameraDevice();
    co_await seconds(1);
    if (!_room->isGameStarted())
        PlayerLayoutsController::instance()->arrangeSelfieStreams(true);
}

void FramePush::resizeRectPushFrame(bool isResizePushFramesInGame)
{
    // A game's request takes the full canvas even while the size is held. Otherwise, on a canvas
    // 1200 wide, four members give 400 and three give 480.
    if (isResizePushFramesInGame)
        _resize(1);
    else if (!_isSizeHeld)
        _resize(_room->uids().size() > 3 ? 3 : 2.5);
}

void FramePush::resizeRectSmallWindow(bool isSmallWindow)
{
    _resize(isSmallWindow ? 8 : 2.5);
}

void FramePush::_resize(double divisor)
{
    if (!Config::deployment().IS_RESIZE_RECTS)
        return;
    const QSizeF size = PlayerLayoutsController::instance()->canvasSize() / divisor;
    _captureSize = QSize(int(size.width()), int(size.height()));
}
