#pragma once

#include "platform/channel/VideoChannel.h"
#include "platform/channel/audio/AudioDevice.h"
#include "platform/channel/audio/PlayoutBuffer.h"

#include <QList>

#include <map>
#include <thread>

struct _GstAudioResampler;

/// The audio thread. Every 20 ms it makes three mixes:
///
///                 microphone   effects      other members
///   loudspeaker                all          all
///   channel       yes          published                     (nothing while muted)
///   observer      unless muted all          all
///
/// It keeps time by itself, so that recordings and effects run on without a device or a channel.
/// Each setter waits for the block being mixed, so what it replaces is no longer in use when it returns.
class AudioMixer
{
public:
    using Sender = std::function<void(const audio::Block &)>;

    AudioMixer();

    /// An open device, or null.
    void setDevice(AudioDevice *device);
    void setSender(Sender sender);
    void setObserver(VideoChannel::MixedAudioObserver observer);
    void setMuted(bool isMuted);
    void setEnabled(bool isEnabled);

    /// What is written to the buffer is heard for as long as the caller keeps it.
    std::shared_ptr<PlayoutBuffer> addVoice();
    void playEffect(int id, const QList<qint16> &samples, bool isPublished);

private:
    struct Effect
    {
        QList<qint16> samples;
        bool isPublished = false;
        size_t position = 0;
    };

    void _run(const std::stop_token &stop);
    void _mixBlock();
    void _mixVoices(audio::Block &heard);
    void _mixEffects(audio::Block &heard, audio::Block &sent);
    void _notifyObserver(const audio::Block &block);

    std::mutex _mutex;
    AudioDevice *_device = nullptr;
    Sender _sender;
    VideoChannel::MixedAudioObserver _observer;
    std::shared_ptr<_GstAudioResampler> _resampler;
    bool _isMuted = false;
    bool _isEnabled = true;
    std::vector<std::weak_ptr<PlayoutBuffer>> _voices;
    std::map<int, Effect> _effects;
    std::jthread _thread;
};
