#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Published.h"

#include <QImage>
#include <QUrl>

#include <memory>

/// Plays one video at a time, with its sound, from the web or from a file. What is asked of it while the video is still
/// loading is done as soon as it can be. No call raises an event before it has returned, but for textureChanged().
///
/// A server that hangs keeps its connection open, so a video that is loading, or playing, and shows nothing new for
/// `patienceSeconds` has failed, as one that can't be opened has.
class VideoPlayer : public QObject
{
    Q_OBJECT
    /// From 0 to 1. It carries over to the next video.
    ZIB_PROPERTY(double, volume, setVolume, 1)

public:
    enum class State { Unloaded, Loading, Paused, Playing, Stopped, End, Failed };

    static constexpr double patienceSeconds = 8;

    VideoPlayer();

    /// Opens the video and holds it at its start. An address from outside must have passed isWebAddress().
    virtual void load(const QUrl &address) = 0;
    virtual void unload() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekToStart() = 0;
    /// Holds the video at its start again.
    void stop();

    /// That of the last load(), also after unload().
    QUrl address() const { return _address; }
    State state() const { return _state; }
    /// The video is open.
    bool isInitialised() const;

    /// The newest picture, in QImage::Format_RGB32. It outlasts its video until it is deleted.
    QImage texture() const { return _texture; }
    void deleteTexture();
    /// Empty until the video's first frame.
    QSize videoSize() const { return _videoSize; }

Q_SIGNALS:
    /// These two come once for each load().
    void ready();
    void firstFrameReady();
    void textureChanged();
    void bufferingStarted();
    void bufferingEnded();
    void ended();
    void failed();

protected:
    /// The state becomes Loading.
    void beginVideo(const QUrl &address);
    void showFrame(const QImage &frame);
    /// The video has shown nothing for the player's patience: it ends as one that failed does.
    virtual void giveUp() = 0;

    State _state = State::Unloaded;

private:
    void _watch();

    Component _patience;
    double _progressAt = 0; ///< When the video last showed something, or was last not awaited.
    QUrl _address;
    QImage _texture;
    QSize _videoSize{0, 0};
};

/// Where video players come from.
class VideoPlayback : public Published<VideoPlayback>
{
public:
    virtual ~VideoPlayback() = default;

    virtual std::unique_ptr<VideoPlayer> createPlayer() = 0;
};
