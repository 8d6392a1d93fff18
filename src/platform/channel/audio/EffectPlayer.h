#pragma once

#include "platform/channel/audio/AudioMixer.h"

#include <QHash>

/// Decodes sound files off the main thread, once each, and hands them to the mixer.
class EffectPlayer
{
public:
    explicit EffectPlayer(AudioMixer &mixer);
    ~EffectPlayer();

    void play(int id, const QString &file, bool isPublished);

private:
    void _decode(int id, const QString &file, bool isPublished);

    AudioMixer &_mixer;
    QHash<QString, QList<qint16>> _decoded;
    std::map<int, std::unique_ptr<gst::Pipeline>> _decoders;
};
