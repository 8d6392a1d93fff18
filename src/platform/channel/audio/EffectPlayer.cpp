/*
 * Turns a sound file into samples the mixer can play. The first play of a file starts a decoder;
 * when that ends, the samples are stored and play() runs again, this time finding them. A failed
 * file is not stored, so the next play tries it again.
 */
#include "platform/channel/audio/EffectPlayer.h"

#include "platform/gst/Pipeline.h"

#include <QDebug>
#include <QFile>

#include <gst/app/gstappsrc.h>

EffectPlayer::EffectPlayer(AudioMixer &mixer)
    : _mixer(mixer)
{
}

EffectPlayer::~EffectPlayer() = default;

void EffectPlayer::play(int id, const QString &file, bool isPublished)
{
    // A newer play with the same id cancels a decoding still under way, so the older sound can't
    // start late.
    _decoders.erase(id);
    if (_decoded.contains(file))
        _mixer.playEffect(id, _decoded.value(file), isPublished);
    else
        _decode(id, file, isPublished);
}

void EffectPlayer::_decode(int id, const QString &file, bool isPublished)
{
    // Qt reads the file, since GStreamer can't see into resources.
    QFile input(file.startsWith(u"qrc:") ? u':' + QUrl(file).path() : file);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[EffectPlayer]" << file << input.errorString();
        return;
    }
    const QByteArray bytes = input.readAll();

    auto decoder = std::make_unique<gst::Pipeline>(
        QStringLiteral(
            "appsrc name=file ! decodebin ! audioconvert ! audioresample ! %1 ! appsink name=sound sync=false")
            .arg(QLatin1String(audio::caps)));
    if (!decoder->isValid())
        return;
    // Shared with the handler, which fills it on the streaming thread; it is read once the stream
    // has ended.
    auto sound = std::make_shared<QList<qint16>>();
    audio::onSamples(*decoder, "sound",
                     [sound](audio::Samples samples) { sound->append(QList<qint16>(samples.begin(), samples.end())); });
    QObject::connect(decoder.get(), &gst::Pipeline::ended, [=, this] {
        _decoded.insert(file, *sound);
        play(id, file, isPublished);
    });
    QObject::connect(decoder.get(), &gst::Pipeline::failed, [=, this](const QString &reason) {
        qWarning().noquote() << "[EffectPlayer]" << file << reason;
        _decoders.erase(id);
    });

    // An appsrc refuses buffers until its pipeline has been started, so this precedes the push.
    decoder->play();
    auto *source = GST_APP_SRC(decoder->element("file"));
    gst_app_src_push_buffer(source, gst_buffer_new_memdup(bytes.constData(), bytes.size()));
    // Without the end of the stream the decoder would wait for more, and ended would not come.
    gst_app_src_end_of_stream(source);
    _decoders[id] = std::move(decoder);
}
