/*
 * Runs the clock of the channel's sound: one thread takes a block from the microphone, adds
 * members and effects, and hands the results to loudspeaker, sender and observer. The setters and
 * the mixing share one mutex. Sender and observer are called with it held, so they must not call
 * back into the mixer's setters.
 */
#include "platform/channel/audio/AudioMixer.h"

#include <gst/audio/audio.h>

using namespace std::chrono_literals;

namespace {

// Blocks that a busy machine delayed are made up for; the time of a suspension is not.
constexpr auto longestCatchUp = 2s;

std::shared_ptr<GstAudioResampler> makeResampler()
{
    gst::init();
    return {gst_audio_resampler_new(GST_AUDIO_RESAMPLER_METHOD_KAISER, GST_AUDIO_RESAMPLER_FLAG_NONE,
                                    GST_AUDIO_FORMAT_S16, 1, audio::rate, VideoChannel::MixedAudioRate, nullptr),
            gst_audio_resampler_free};
}

} // namespace

// The thread is the last member, so it starts when the others are ready and is stopped and joined
// before they are destroyed.
AudioMixer::AudioMixer()
    : _thread([this](const std::stop_token &stop) { _run(stop); })
{
}

void AudioMixer::setDevice(AudioDevice *device)
{
    const std::scoped_lock lock(_mutex);
    _device = device;
}

void AudioMixer::setSender(Sender sender)
{
    const std::scoped_lock lock(_mutex);
    _sender = std::move(sender);
}

void AudioMixer::setObserver(VideoChannel::MixedAudioObserver observer)
{
    // Made before locking, so that mixing does not wait for it. Observer and resampler change
    // together because _notifyObserver() needs both.
    auto resampler = observer ? makeResampler() : nullptr;
    const std::scoped_lock lock(_mutex);
    _observer = std::move(observer);
    _resampler = std::move(resampler);
}

void AudioMixer::setMuted(bool isMuted)
{
    const std::scoped_lock lock(_mutex);
    _isMuted = isMuted;
}

void AudioMixer::setEnabled(bool isEnabled)
{
    const std::scoped_lock lock(_mutex);
    _isEnabled = isEnabled;
}

std::shared_ptr<PlayoutBuffer> AudioMixer::addVoice()
{
    auto voice = std::make_shared<PlayoutBuffer>();
    const std::scoped_lock lock(_mutex);
    _voices.push_back(voice);
    return voice;
}

void AudioMixer::playEffect(int id, const QList<qint16> &samples, bool isPublished)
{
    const std::scoped_lock lock(_mutex);
    // An id that is still playing is replaced and starts from the beginning.
    _effects[id] = {samples, isPublished};
}

void AudioMixer::_run(const std::stop_token &stop)
{
    auto due = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        _mixBlock();
        // Adding to the due time, not to the present, keeps small delays from piling up. A thread
        // 1.5 s late mixes about 75 blocks without sleeping; one 3 s late skips the lost time.
        due += audio::blockDuration;
        if (const auto now = std::chrono::steady_clock::now(); now - due > longestCatchUp)
            due = now;
        std::this_thread::sleep_until(due);
    }
}

void AudioMixer::_mixBlock()
{
    const std::scoped_lock lock(_mutex);
    // The microphone is read even while muted, so that no old sound is waiting when the mute ends.
    audio::Block voice = _device ? _device->capture() : audio::Block{};
    audio::Block sent = voice;
    audio::Block heard{};
    _mixVoices(heard);
    _mixEffects(heard, sent);

    // This comes after the effects, so a mute silences the published ones for the channel too,
    // while they go on playing here.
    if (_isMuted || !_isEnabled)
        voice = sent = {};
    if (!_isEnabled)
        heard = {};

    if (_device)
        _device->play(heard);
    if (_sender)
        _sender(sent);
    if (_observer) {
        // The player's own voice is added only after the loudspeaker got its block, or they would
        // hear themselves.
        audio::mixInto(heard, voice);
        _notifyObserver(heard);
    }
}

void AudioMixer::_mixVoices(audio::Block &heard)
{
    std::erase_if(_voices, [](const auto &voice) { return voice.expired(); });
    for (const auto &kept : _voices) {
        if (const auto voice = kept.lock())
            audio::mixInto(heard, voice->read());
    }
}

void AudioMixer::_mixEffects(audio::Block &heard, audio::Block &sent)
{
    for (auto &[id, effect] : _effects) {
        const auto rest = audio::Samples(effect.samples.constData(), effect.samples.size()).subspan(effect.position);
        audio::mixInto(heard, rest);
        if (effect.isPublished)
            audio::mixInto(sent, rest);
        // The position may pass the end only until the erase below, so subspan() never starts
        // beyond it. An effect of 1000 samples plays 960, then 40, and is removed at 1920.
        effect.position += audio::blockSize;
    }
    std::erase_if(_effects,
                  [](const auto &entry) { return entry.second.position >= size_t(entry.second.samples.size()); });
}

void AudioMixer::_notifyObserver(const audio::Block &block)
{
    audio::Block resampled; // The observer's rate is lower, so a block has room.
    const gsize count = gst_audio_resampler_get_out_frames(_resampler.get(), block.size());
    gpointer in[] = {const_cast<qint16 *>(block.data())};
    gpointer out[] = {resampled.data()};
    gst_audio_resampler_resample(_resampler.get(), in, block.size(), out, count);
    _observer({reinterpret_cast<const char *>(resampled.data()), qsizetype(count * sizeof(qint16))});
}
