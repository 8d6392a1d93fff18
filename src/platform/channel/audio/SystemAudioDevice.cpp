/*
 * Runs loudspeaker and microphone as two branches of one pipeline, joined by the echo canceller.
 * The main thread builds and replaces the pipeline, while the audio thread reaches it through
 * capture() and play(). The mutex guards just the two pointers they use, so the audio thread does
 * not wait while a pipeline is built or destroyed.
 */
#include "platform/channel/audio/SystemAudioDevice.h"

#include "platform/gst/Pipeline.h"

#include <QDebug>

namespace {

// The probe tells the canceller what the loudspeaker played. They find each other by a process-wide name.
constexpr char playbackBranch[] = "appsrc name=playback caps=\"%1\" format=time is-live=true do-timestamp=true"
                                  " min-latency=20000000 max-latency=-1 max-buffers=10 leaky-type=downstream"
                                  " ! webrtcechoprobe name=%2 ! audioconvert ! audioresample ! %3 async=false";
// It begins with a space because it is appended to the playback branch. With async=false the
// pipeline does not wait for a first sample before it runs.
constexpr char captureBranch[] = " %3 ! audioconvert ! audioresample ! %1 ! webrtcdsp probe=%2 delay-agnostic=true"
                                 " ! appsink name=captured sync=false async=false";

} // namespace

SystemAudioDevice::SystemAudioDevice(QString microphone, QString loudspeaker)
    : _microphone(std::move(microphone))
    , _loudspeaker(std::move(loudspeaker))
{
}

SystemAudioDevice::~SystemAudioDevice() = default;

void SystemAudioDevice::open()
{
    if (!_start(true) && !_start(false))
        qInfo() << "[SystemAudioDevice] no sound device: going on in silence";
}

bool SystemAudioDevice::_start(bool withMicrophone)
{
    // The old pipeline has a probe of the same name, so it must be gone before the new one is
    // made.
    close();
    const QString caps = audio::caps;
    // The address keeps the probes of two devices in one process apart.
    const QString probe = QStringLiteral("echo%1").arg(quintptr(this));
    QString description = QString::fromLatin1(playbackBranch).arg(caps, probe, _loudspeaker);
    if (withMicrophone)
        description += QString::fromLatin1(captureBranch).arg(caps, probe, _microphone);

    auto pipeline = std::make_unique<gst::Pipeline>(description);
    auto captured = std::make_shared<PlayoutBuffer>();
    // The handler shares the buffer, so a streaming thread can still write to it after close() has
    // let go of it.
    audio::onSamples(*pipeline, "captured", [captured](audio::Samples samples) { captured->write(samples); });
    if (!pipeline->play())
        return false;

    // A missing microphone may only show once the stream starts; that must not cost the loudspeaker too.
    QObject::connect(pipeline.get(), &gst::Pipeline::failed, [this, withMicrophone](const QString &reason) {
        qInfo().noquote() << "[SystemAudioDevice]" << reason;
        // A failure with the microphone leads to one more start without it; a failure without it
        // closes the device.
        withMicrophone ? void(_start(false)) : close();
    });
    const std::scoped_lock lock(_mutex);
    _captured = std::move(captured);
    _playback = pipeline->element("playback");
    _pipeline = std::move(pipeline);
    return true;
}

void SystemAudioDevice::close()
{
    {
        const std::scoped_lock lock(_mutex);
        _captured.reset();
        _playback = nullptr;
    }
    // Destroyed outside the lock and after the pointers are cleared, so the audio thread meanwhile
    // gets silence and drops what it plays.
    _pipeline.reset();
}

audio::Block SystemAudioDevice::capture()
{
    const std::scoped_lock lock(_mutex);
    return _captured ? _captured->read() : audio::Block{};
}

void SystemAudioDevice::play(const audio::Block &block)
{
    const std::scoped_lock lock(_mutex);
    if (_playback)
        audio::push(_playback, block);
}
