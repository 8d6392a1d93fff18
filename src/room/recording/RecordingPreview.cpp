/*
 * Shows the file at path by passing a muted player's textures on as its own image, with a new
 * player for each path.
 */
#include "room/recording/RecordingPreview.h"

RecordingPreview::RecordingPreview(QQuickItem *parent)
    : FrameView(parent)
{
    connect(this, &RecordingPreview::pathChanged, this, &RecordingPreview::_play);
}

void RecordingPreview::_play()
{
    // Drops the old player and its last picture first, so an empty path leaves nothing on show.
    _player.reset();
    setImage({});
    if (path().isEmpty())
        return;

    _player = VideoPlayback::instance()->createPlayer();
    VideoPlayer *player = _player.get();
    connect(player, &VideoPlayer::textureChanged, this, [this, player] { setImage(player->texture()); });
    connect(player, &VideoPlayer::ended, player, &VideoPlayer::seekToStart);
    player->setVolume(0);
    player->load(QUrl::fromLocalFile(path()));
    player->play();
}
