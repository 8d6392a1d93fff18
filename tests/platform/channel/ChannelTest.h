/*
 * Gives channel tests two peers on a video server of their own, and checks that wait until a peer
 * sees a colour or hears a set of tones. Neither peer joins by itself; a test calls startCall or
 * joins them one by one.
 */
#pragma once

#include "support/Testing.h"
#include "support/channel/BarePeer.h"
#include "support/channel/LocalVideoServer.h"

/// Two bare members and a real video server. Ann is red and hums at 440 Hz; Bob is blue, at 700 Hz.
class ChannelTest : public testing::Test
{
protected:
    ChannelTest()
    {
        ann.film(Qt::red);
        ann.sound->pitch = 440;
        bob.film(Qt::blue);
        bob.sound->pitch = 700;
    }

    static bool isNear(const QColor &a, const QColor &b)
    {
        // Video coding shifts colours: 9 off in each channel passes with 27, 10 fails with 30.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    }

    [[nodiscard]] static bool sees(const BarePeer &viewer, const BarePeer &other, const QColor &color)
    {
        return waitUntil([&] {
            // An absent member yields an empty entry, whose null frame counts as not seen yet.
            const QImage frame = viewer.members.value(other.uid).frame;
            return !frame.isNull() && isNear(frame.pixelColor(frame.rect().center()), color);
        });
    }

    /// Waits for exactly these tones.
    [[nodiscard]] static bool holds(const SoundMeter &meter, const QSet<int> &tones)
    {
        return waitUntil([&] {
            const QList<int> pitches = meter.pitches();
            // Silence needs a low level as well as no pitches.
            return QSet(pitches.begin(), pitches.end()) == tones && (!tones.isEmpty() || meter.level() < 0.001);
        });
    }

    [[nodiscard]] static bool hears(const BarePeer &peer, const QSet<int> &tones)
    {
        return holds(peer.sound->heard, tones);
    }

    [[nodiscard]] bool areInCall()
    {
        return sees(ann, bob, Qt::blue) && sees(bob, ann, Qt::red) && hears(ann, {700}) && hears(bob, {440});
    }

    [[nodiscard]] bool startCall()
    {
        ann.channel.join("party");
        bob.channel.join("party");
        return areInCall();
    }

    // Declared first, as the peers need its address and must be gone before it.
    LocalVideoServer server;
    BarePeer ann{server.janus.url(), LocalVideoServer::applicationId};
    BarePeer bob{server.janus.url(), LocalVideoServer::applicationId};
};
