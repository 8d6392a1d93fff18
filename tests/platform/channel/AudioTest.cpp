/*
 * Tests the two ends of the sound path: the buffer that smooths incoming blocks for playing, and
 * the device that feeds captured blocks through a mixer to a sender. Numbered blocks show which
 * one is played and how late.
 */
#include "platform/channel/audio/AudioMixer.h"
#include "platform/channel/audio/SystemAudioDevice.h"
#include "support/Testing.h"
#include "support/channel/SoundMeter.h"

namespace {

audio::Block blockOf(int value)
{
    audio::Block block;
    block.fill(qint16(value));
    return block;
}

} // namespace

TEST(PlayoutBufferTest, evensOutBurstsAndShedsTheDelayOfAHoldUp)
{
    PlayoutBuffer buffer;
    int written = 0;
    const auto write = [&](int blocks) {
        while (blocks-- > 0)
            buffer.write(blockOf(++written));
    };

    write(1);
    // A single block is held back as a reserve, and silence is played. In the first burst blocks 2
    // to 4 then come in while 1 to 3 go out, so one always stays behind.
    EXPECT_EQ(buffer.read(), audio::Block{});
    for (int burst = 0; burst < 100; ++burst) {
        write(3);
        for (int i = 1; i <= 3; ++i)
            ASSERT_EQ(buffer.read(), blockOf(burst * 3 + i));
    }

    // Fifteen blocks at once stand for the hold-up. The delay must shrink to three without a
    // silent block on the way.
    write(15);
    int playing = 0;
    for (int i = 0; i < 400; ++i) {
        write(1);
        playing = buffer.read().front();
        ASSERT_NE(playing, 0);
    }
    EXPECT_LE(written - playing, 3);
}

TEST(SystemAudioDeviceTest, capturesThroughTheEchoCancellerAndIsSilentWithoutDevices)
{
    const struct
    {
        const char *microphone;
        const char *loudspeaker;
        bool isHeard;
    } cases[] = {
        {"audiotestsrc is-live=true wave=ticks tick-interval=100000000 sine-periods-per-tick=20", "fakesink", true},
        {"pulsesrc server=unix:/nowhere", "fakesink", false},
        {"pulsesrc server=unix:/nowhere", "pulsesink server=unix:/nowhere", false},
    };
    for (const auto &[microphone, loudspeaker, isHeard] : cases) {
        SCOPED_TRACE(QString("%1 and %2").arg(microphone, loudspeaker));
        SystemAudioDevice device(microphone, loudspeaker);
        SoundMeter sent;
        std::atomic<int> blocks = 0;
        AudioMixer mixer;
        device.open();
        mixer.setDevice(&device);
        mixer.setSender([&](const audio::Block &block) {
            sent.write(block);
            ++blocks;
        });
        // Blocks must keep coming even in the silent cases: without a microphone, silence is sent
        // rather than nothing.
        EXPECT_TRUE(waitUntil([&] { return blocks > 10 && (sent.level() > 0.01) == isHeard; }));
    }
}
