/*
 * Runs whole calls between bare members over a real video server and checks what each one sees,
 * hears and is told. Every member has its own colour and pitch, so a picture or tone found at one
 * peer tells whose it is. Events are compared as complete lists, which also proves that nothing
 * else was reported. Most checks wait for a state, since media and signals arrive through the
 * event loop.
 */
#include "ChannelTest.h"

#include "platform/channel/VideoSurface.h"

#include <QDataStream>
#include <QPainter>
#include <QTemporaryFile>

using testing::ElementsAre;
using CallTest = ChannelTest;

namespace {

// Writes a sine as 16-bit mono sound. The stream and the direct writes go to the same device, so
// their order here is the order in the file. Closing flushes it, so that it can then be read by
// its name.
void writeWave(QIODevice &file, int pitch, int seconds)
{
    constexpr quint32 rate = 22050;
    const quint32 size = rate * seconds * 2;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    file.write("RIFF");
    // The size counts what follows it: 36 more bytes of header, then the samples, 132300 bytes for
    // three seconds.
    out << size + 36;
    file.write("WAVEfmt ");
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    file.write("data");
    out << size;
    for (quint32 i = 0; i < size / 2; ++i)
        out << qint16(6000 * std::sin(2 * M_PI * pitch * i / rate));
    file.close();
}

} // namespace

TEST_F(CallTest, membersOfOneChannelSeeAndHearEachOtherAndNobodyElse)
{
    BarePeer stranger(server.janus.url(), LocalVideoServer::applicationId);
    stranger.film(Qt::green);
    stranger.sound->pitch = 1000;
    stranger.channel.join("another \"party\" ☃");
    // The stranger is in its own channel before the call starts, so any leak between channels
    // would reach its events.
    ASSERT_TRUE(waitUntil([&] { return stranger.uid != 0; }));

    ASSERT_TRUE(startCall());
    bob.channel.leave();
    EXPECT_FALSE(bob.sound->isOpen);

    ASSERT_TRUE(waitUntil([&] { return ann.members.isEmpty() && bob.members.isEmpty(); }));
    EXPECT_TRUE(hears(ann, {}));
    EXPECT_THAT(ann.events, ElementsAre("joined party", QString("+%1").arg(bob.uid), QString("quit %1").arg(bob.uid)));
    EXPECT_THAT(bob.events, ElementsAre("joined party", QString("+%1").arg(ann.uid), "left"));
    // The quotes and the snowman in the name must survive the trip to the server and back.
    EXPECT_THAT(stranger.events, ElementsAre("joined another \"party\" ☃"));
}

// The app pushes no frames until it has company, and then at the size of its screen.
TEST_F(CallTest, aPictureThatStartsLateArrivesUprightAtTheEncodersSize)
{
    ann.film([] { return QImage(); });
    ann.channel.join("party");
    bob.channel.join("party");
    // Hearing Ann proves that the link stands before her first picture exists.
    ASSERT_TRUE(hears(bob, {440}));

    const QColor skin(224, 172, 105);
    QImage picture(750, 1334, QImage::Format_RGB32);
    picture.fill(skin);
    QPainter(&picture).fillRect(0, 0, 375, 667, Qt::green);
    const VideoSurface surface(ann.uid); // Of Bob's channel, which was made last.
    ann.film([picture] { return picture; });

    ASSERT_TRUE(waitUntil([&] { return !surface.frame().isNull(); }));
    // The green quarter shrinks to 180x320, with its centre at (90, 160). A turned or mirrored
    // picture would put it elsewhere.
    ASSERT_EQ(surface.frame().size(), QSize(360, 640));
    EXPECT_TRUE(isNear(surface.frame().pixelColor(90, 160), Qt::green));
    EXPECT_TRUE(isNear(surface.frame().pixelColor(270, 160), skin));
    EXPECT_TRUE(isNear(surface.frame().pixelColor(90, 480), skin));
}

TEST_F(CallTest, mutingStopsOneDirectionAndSwitchingAudioOffBoth)
{
    ASSERT_TRUE(startCall());

    ann.channel.muteLocalAudio(true);
    ann.channel.muteLocalVideo(true);
    EXPECT_TRUE(hears(bob, {}));
    // A muted picture turns black instead of freezing on the last frame.
    EXPECT_TRUE(sees(bob, ann, Qt::black));
    EXPECT_TRUE(hears(ann, {700}));

    ann.channel.muteLocalAudio(false);
    ann.channel.muteLocalVideo(false);
    EXPECT_TRUE(areInCall());

    ann.channel.setAudioEnabled(false);
    EXPECT_FALSE(ann.sound->isOpen);
    EXPECT_TRUE(hears(bob, {}));
    ann.channel.setAudioEnabled(true);
    EXPECT_TRUE(areInCall());
}

TEST_F(CallTest, anEffectIsHeardByAllOnceAndTheRecorderGetsEverything)
{
    QTemporaryFile effect;
    ASSERT_TRUE(effect.open());
    writeWave(effect, 1200, 3);
    // Shared with the observer, so that the use count can tell at the end whether the channel let
    // go of it.
    const auto recorded = std::make_shared<SoundMeter>(VideoChannel::MixedAudioRate);
    ann.channel.setMixedAudioObserver([recorded](QByteArrayView bytes) {
        recorded->write({reinterpret_cast<const qint16 *>(bytes.data()), size_t(bytes.size() / 2)});
    });
    ASSERT_TRUE(startCall());

    ann.channel.playEffect(1, effect.fileName(), true);
    EXPECT_TRUE(hears(ann, {700, 1200}));
    EXPECT_TRUE(hears(bob, {440, 1200}));
    EXPECT_TRUE(holds(*recorded, {440, 700, 1200}));
    // Bob's own tones are back to Ann's alone, so the effect did not repeat.
    EXPECT_TRUE(hears(bob, {440}));

    ann.channel.muteLocalAudio(true);
    // Muting takes Ann's own voice out of the recording too.
    EXPECT_TRUE(holds(*recorded, {700}));
    ann.channel.setMixedAudioObserver({});
    EXPECT_EQ(recorded.use_count(), 1);
}

TEST_F(CallTest, aJoinThatIsLeftOrHasNoNameNeverSucceeds)
{
    ann.channel.leave();
    ann.channel.join("");
    EXPECT_FALSE(ann.sound->isOpen);
    ann.channel.join("abandoned");
    ann.channel.leave();
    // No event is delivered during the calls themselves. The two "left" come later, and the
    // abandoned join is never reported.
    EXPECT_TRUE(ann.events.isEmpty());

    // Leaving from inside a signal must be safe, and must silence what was still to come.
    bob.channel.join("party");
    BarePeer witness(server.janus.url(), LocalVideoServer::applicationId);
    witness.channel.join("party");
    // Bob must be in the room already, or Ann would have no member to be told about and the
    // missing "+" in her events would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return witness.members.contains(bob.uid); }));
    QObject::connect(&ann.channel, &VideoChannel::joinSucceeded, [&] { ann.channel.leave(); });
    ann.channel.join("party");

    ASSERT_TRUE(waitUntil([&] { return ann.events.size() >= 4; }));
    EXPECT_THAT(ann.events, ElementsAre("left", "left", "joined party", "left"));
}
