#pragma once

#include "games/reaction/video/VideoView.h"
#include "platform/engine/Component.h"

/// Plays three videos one after the other, and the last again and again. Each runs for a second to fill its buffer,
/// rests for another, and then plays from its start.
class PlayVideos : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(VideoView, videoPlayer)
    ZIB_PROPERTY(QUrl, firstVideo, setFirstVideo)
    ZIB_PROPERTY(QUrl, secondVideo, setSecondVideo)
    ZIB_PROPERTY(QUrl, thirdVideo, setThirdVideo)

public:
    using Component::Component;

private:
    void start() override;
    void update() override;
    void loadVideo();
    Task _pauseVideo();

    int _index = 0;
};
