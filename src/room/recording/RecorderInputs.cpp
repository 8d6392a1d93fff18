/*
 * Feeds a MediaRecorder with pictures at the end of engine frames and with sound as the channel
 * delivers it, each stamped from a copy of the caller's clock.
 */
#include "room/recording/RecorderInputs.h"

#include "platform/channel/VideoChannel.h"
#include "platform/engine/Engine.h"
#include "room/face/FacePicture.h"

#include <QQuickWindow>
#include <QtEndian>

CameraInput::CameraInput(MediaRecorder &recorder, RecordingClock clock)
{
    connect(Engine::instance(), &Engine::frameEnded, this,
            [&recorder, clock] { recorder.commitFrame(FacePicture::instance()->image(), clock.now()); });
}

CameraInput::CameraInput(MediaRecorder &recorder, RecordingClock clock, QQuickItem *stage, QSize size)
{
    // A grab is filled in later, so one runs at a time and the last complete picture is committed
    // again, with a new time, until the next is ready. Nothing is committed before the first.
    connect(Engine::instance(), &Engine::frameEnded, this, [=, this, &recorder] {
        // A minimised window is not drawn. Its last picture then stands still, and the sound goes on.
        if (_grabbing && !_grabbing->image().isNull())
            _picture = std::exchange(_grabbing, {})->image();
        if (!_grabbing && stage->window()->isExposed())
            _grabbing = stage->grabToImage(size);
        if (!_picture.isNull())
            recorder.commitFrame(_picture, clock.now());
    });
}

AudioInput::AudioInput(MediaRecorder &recorder, RecordingClock clock)
{
    VideoChannel::instance()->setMixedAudioObserver([&recorder, clock](QByteArrayView bytes) {
        recorder.commitSamples(getFloatsFromPCM16Bytes(bytes), clock.now());
    });
}

AudioInput::~AudioInput()
{
    VideoChannel::instance()->setMixedAudioObserver({});
}

std::vector<float> AudioInput::getFloatsFromPCM16Bytes(QByteArrayView bytes)
{
    // Halving rounds down, so an odd last byte is ignored. Samples land in -1 to just under 1:
    // -32768 gives -1 and 16384 gives 0.5.
    std::vector<float> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(qFromLittleEndian<qint16>(bytes.data() + 2 * i)) / 32768;
    return samples;
}
