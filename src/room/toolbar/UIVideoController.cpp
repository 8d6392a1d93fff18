/*
 * Flips the hidden state and passes it to the channel, ignoring taps until the room has an engine.
 */
#include "room/toolbar/UIVideoController.h"

#include "platform/channel/VideoChannel.h"
#include "room/QuilloRoom.h"

void UIVideoController::onTapHideVideo()
{
    if (!QuilloRoom::instance()->hasEngine())
        return;
    setIsVideoHidden(!isVideoHidden());
    VideoChannel::instance()->muteLocalVideo(isVideoHidden());
}
