/*
 * Builds four short cartoons, each a Clip with a picture function, a sound function and timed
 * speech. The picture functions keep nothing between frames: every pose is worked out from the
 * clip time alone. Later calls paint over earlier ones, so the drawing order is the depth order.
 * Picture, sound and speech meet because the same seconds are written in each, so moving an event
 * means changing it in all of them.
 */
#include "Clip.h"

#include <utility>

using namespace Colour;

namespace {
constexpr double ground = Stage::ground;
}

Clip yogaClass()
{
    // It can't capture anything, because Clip stores plain function pointers.
    const auto paint = [](Stage &stage, Time t) {
        stage.scenery(cream, wood);
        stage.emoji("🪴", {50, 325}, 110);
        stage.emoji("🕯️", {595, 340}, 70);
        const double breath = 1 + 0.14 * t.hop(0.3, 2.9);

        // Takes a time of its own so that the puffs can ask where the culprit was a moment
        // earlier.
        const auto flight = [](Time when) {
            const double airborne = std::min(1.0, 4 * when.hop(6.4, 9.4));
            return between({320, ground}, {320 + 240 * when.wave(0.9), 250 + 110 * when.wave(1.45)}, airborne);
        };
        const QPointF culprit = flight(t);

        for (const double x : {130, 320, 510})
            stage.box({x - 80, ground - 6, 160, 18}, violet);
        for (const double x : {130, 510}) {
            // Dividing by the distance below gives a gaze of length 1, which keeps the pupils
            // inside the eyes. With the culprit on its mat, the bean at 130 gets (190, 0) / 190 =
            // (1, 0).
            const QPointF toCulprit = culprit - QPointF(x, ground);
            stage.bean({.feet = {x, ground},
                        .colour = x < 320 ? blue : pink,
                        .stretch = breath,
                        .gaze = toCulprit / std::hypot(toCulprit.x(), toCulprit.y()),
                        .eyes = t < 3.7 ? 0
                            : t < 6.4   ? 1
                                        : 1.35,
                        .mouthOpen = t.ramp(6.4, 6.7),
                        .smile = t < 3.7 ? 1 : -0.2,
                        .arms = t < 3.7 ? 1 : -0.8});
        }
        // The oldest puff goes first, so newer ones land on top. Puff 5 marks the place 0.25 s ago
        // with radius 33, puff 1 that of 0.05 s ago with radius 13.
        for (int puff = 5; puff > 0 && t.in(6.5, 9.4); --puff)
            stage.oval(flight({t - puff * 0.05}) - QPointF(0, 50), 8 + puff * 5, 8 + puff * 5, green.lighter(125));
        if (t.in(3.1, 3.7))
            stage.emoji("💨", {390 + 50 * t.ramp(3.1, 3.7), 375}, 46);
        // With the first size ramp complete the size is 1.45, with both complete 0.6. The 1800
        // degrees are five whole turns, so the spin ends upright. The copysign makes the glance
        // jump from side to side instead of sliding.
        stage.bean({.feet = culprit,
                    .size = 1 + 0.45 * t.ramp(5.6, 6.4) - 0.85 * t.ramp(6.4, 9.4),
                    .stretch = breath - 0.3 * t.wobble(9.4),
                    .tilt = 1800 * t.ramp(6.4, 9.4) + (t.in(5.6, 6.4) ? 4 * t.wave(11) : 0),
                    .gaze = {t.in(3.7, 5.6) ? std::copysign(1, t.wave(1.2)) : 0, 0},
                    .eyes = t < 3.2 || t > 10 ? 0 : 1.3,
                    .smile = t.in(3.2, 10) ? -0.5 : 1,
                    .arms = 1});
        if (t < 3.1)
            stage.caption(t < 1.6 ? "Breathe in…" : "…and let it all go.");
    };
    const auto score = [](Soundtrack &sound) {
        sound.chime(0.1, 528);
        sound.wind(0.3, 1.3, 0.3);
        sound.chime(1.6, 396);
        sound.raspberry(3.1, 0.35, 260, 480);
        // Lasts until 6.4, where the long raspberry takes over until the boing at 9.4, the same
        // span as the flight.
        sound.whistle(5.6, 0.8, 300, 1100);
        sound.raspberry(6.4, 3, 60, 330);
        sound.boing(9.4);
        sound.raspberry(11.4, 0.15, 500, 700);
    };
    return {"yoga-class",
            12,
            paint,
            score,
            {{4.3, 5.6, "That was the mat.", {320, 235}, 230}, {10.1, 11.4, "Namaste.", {320, 300}, 620}}};
}

Clip bananaPeel()
{
    const auto paint = [](Stage &stage, Time t) {
        stage.scenery(sky, green);
        stage.emoji("🌳", {560, 285}, 190);
        stage.emoji("☁️", {110 + 4 * t, 90}, 110);

        const double standing = t.ease(8.4, 8.7);
        // Fully risen, the banana is centred at 410 - 14 - 40 = 356. Its legs start 18 lower and
        // are 36 long, so the feet meet the ground at 410.
        const QPointF banana(260 - 340 * t.ramp(10.2, 11.8), ground - 14 - 40 * standing);
        // The check matters because legs() draws feet even at length 0, just as eye() below draws
        // a pupil of fixed size even at radius 0.
        if (standing > 0)
            stage.legs(banana + QPointF(0, 18), 36 * standing, t > 10.2 ? t.wave(4) : 0);
        stage.emoji("🍌", banana, 80);
        for (const double x : {-12, 14})
            if (standing > 0)
                stage.eye(banana + QPointF(x, -12), 12 * standing, {t < 10.2 ? 1.0 : -1.0, 0});

        const bool gloating = t.in(4, 6.3);
        // The run ends at -70 + 210 = 140 and the jump at 140 + 310 = 450, which carries the bean
        // over the banana at 260. The first two speech bubbles point at these stops.
        stage.bean({.feet = {-70 + 210 * t.ramp(0, 2) + 310 * t.ramp(3.2, 4), ground - 140 * t.hop(3.2, 4)},
                    .stretch = t < 7 ? 1 + (gloating ? 0.08 * t.wave(4) : 0) : 0.14,
                    .tilt = 360 * t.ease(3.2, 4) + (gloating ? 14 * t.wave(2) : 0),
                    .gaze = t < 6.3 ? QPointF(0.8, 0.6) : QPointF(0, -1),
                    .eyes = t < 2 || gloating ? 0 : 1.3,
                    .mouthOpen = t < 2 ? 0.35
                        : gloating     ? 0.8
                                       : 0,
                    .smile = t < 6.3 ? 1.0 : -1.0,
                    .arms = gloating ? t.wave(2) : -0.6,
                    .stride = t < 2 || gloating ? t.wave(2.5) : 0});
        // Painted after the bean to cover it. At -200, half its height of 300 still leaves it
        // above the frame; it comes to rest at -200 + 495 = 295.
        stage.emoji("🐋", {455, -200 + 495 * t.fall(6.5, 7) + 16 * t.wobble(7)}, 300, 4 * t.wobble(7));
        if (t.in(7, 7.6))
            stage.words("WHUMP", {400, 110}, 80, yellow);
    };
    const auto score = [](Soundtrack &sound) {
        // `at` is a copy, so std::exchange can move it on from note to note: 0.1, 0.38, 0.66 and
        // so on, each 0.2 s long.
        for (double at : {0.1, 10.2})
            for (const double pitch : {784, 988, 1175, 988, 1319, 1175})
                sound.whistle(std::exchange(at, at + 0.28), 0.2, pitch * 0.94, pitch);
        sound.boing(3.2);
        sound.fanfare(4);
        sound.whistle(5.8, 1.2, 2000, 350);
        sound.thud(7);
        sound.raspberry(7.25, 0.4, 300, 160);
        sound.pop(8.4);
    };
    return {"banana-peel",
            12,
            paint,
            score,
            {{2.1, 3.2, "Nice try.", {140, 235}, 240},
             {4.5, 6.1, "Nothing can stop me!", {450, 225}, 270},
             {8.8, 10.2, "Thanks, Brenda.", {250, 315}, 480},
             {10.4, 11.8, "Any time.", {380, 235}, 75}}};
}

Clip sneeze()
{
    const auto paint = [](Stage &stage, Time t) {
        const double blast = t.ramp(6.9, 8.1);
        stage.fill(dusk);
        // The remainders scatter the stars but give the same places in each frame, where random
        // ones would flicker. Star 1 sits at (183, 117). The room hides them until the blast.
        for (int star = 0; star < 14; ++star)
            stage.emoji("✨", {double(star * 173 % 620 + 10), double(star * 97 % 440 + 20)}, 26);
        stage.emoji("🌍", {540, 110}, 110 * (1 - 0.8 * t.ramp(8, 12)), 60 * t);

        // The room moves as one card. Squaring the blast makes it start slowly: at 0.5 it has slid
        // 225 to the right, at 1 it has slid 900 and is out of the frame.
        stage.at({900 * blast * blast, -500 * blast * blast}, 50 * blast, 1, [&] {
            stage.scenery(cream, wood);
            stage.box({170, 26, 300, 62}, white);
            stage.words("LIBRARY. SHHH!", {320, 57}, 32, yellow);
            stage.emoji("📚", {60, 330}, 110);
        });
        stage.emoji("📖", {430 + 500 * blast, 330 - 700 * blast}, 80, 900 * blast);
        stage.bean({.feet = {520, ground + 8 * blast * t.wave(0.5)},
                    .colour = blue,
                    .tilt = 180 * blast + 14 * t.ramp(8, 12),
                    .gaze = {-1, 0},
                    .eyes = t < 6.9 ? 0.8 : 1.4,
                    .smile = -0.6});

        // Three breaths bring this to 0.25, 0.55 and 1, in time with the sung notes at 0.5, 1.7
        // and 2.9.
        const double swell = 0.25 * t.ease(0.5, 1.1) + 0.3 * t.ease(1.7, 2.3) + 0.45 * t.ease(2.9, 3.8);
        // Follows the swell, then dies away from 4.2. Size, lean, mouth and arms all hang on it,
        // so they grow and relax together; at 1 the bean is twice its size.
        const double tickle = swell * (1 - t.ease(4.2, 4.6));
        stage.bean({.feet = {210, ground + 8 * blast * t.wave(0.4)},
                    .colour = pink,
                    .size = 1 + tickle,
                    .stretch = 1 - 0.3 * t.wobble(6.5),
                    .tilt = tickle * (2 * t.wave(12) - 16),
                    .gaze = {t > 8.2 ? t.wave(0.6) : 0, 0},
                    .eyes = tickle > 0.1 ? 0.0 : 1.0,
                    .mouthOpen = 1.4 * tickle,
                    .smile = t < 6.9 ? 1.0 : 0.0,
                    .arms = 2 * tickle - 0.8});
        if (t.in(0.5, 4.2))
            stage.words(t < 1.7 ? "ah…" : t < 2.9 ? "aah…" : "AAAH…", {470, 170}, int(36 + 44 * swell));
        if (t.in(6.5, 7.2))
            stage.words("choo.", {315, 320}, 20);
    };
    const auto score = [](Soundtrack &sound) {
        sound.sing(0.5, 0.6, 260);
        sound.sing(1.7, 0.7, 350);
        sound.sing(2.9, 1.3, 500);
        sound.whistle(4.2, 0.4, 700, 250);
        sound.whistle(6.5, 0.1, 2400, 1500);
        sound.thud(6.9);
        sound.wind(6.9, 1.4, 2.2);
        sound.smash(7.3);
        sound.crickets(8.4, 1);
        sound.wind(10.7, 0.8, 0.7);
    };
    return {"sneeze",
            12,
            paint,
            score,
            {{4.8, 6.2, "No, it's gone.", {210, 235}, 300},
             {9.2, 10.6, "Bless me.", {210, 230}, 300},
             {10.7, 12, "Shhh.", {520, 220}, 0}}};
}

Clip highDive()
{
    const auto paint = [](Stage &stage, Time t) {
        stage.scenery(sky, cream);
        for (double y = 185; y < ground; y += 32)
            stage.line({40, y}, {85, y});
        for (const double x : {40, 85})
            stage.line({x, 160}, {x, ground}, 7);
        // The absolute value folds the lower halves of the wave upward, so each half cycle is a
        // bounce. The board below is lowest, at 176, when this is 0.
        const double bounce = t.in(2, 3.5) ? std::abs(t.wave(1)) : 0;
        stage.line({30, 160}, {190, t.in(2, 3.5) ? 176 - 16 * bounce : 160 + 14 * t.wobble(3.5)}, 13, red);

        // The pool tiptoes aside at the last moment.
        const double lift = 34 * (t.ease(4.8, 5) - t.ease(5.9, 6.1)) + 26 * (t.in(8, 10) ? std::abs(t.wave(1.5)) : 0);
        // The pool rises by `lift` and its legs are `lift` long, so the feet stay at 410 - 22 + 20
        // = 408 at any height.
        const QPointF pool(300 + 215 * t.ease(5, 5.9), ground - 22 - lift);
        if (lift > 1)
            stage.legs(pool + QPointF(0, 20), lift, t.wave(6));
        stage.box({pool - QPointF(90, 24), QSizeF(180, 52)}, pink, 22);
        stage.oval(pool - QPointF(0, 22), 84, 15, blue);
        for (const double x : {-18, 18})
            if (t > 4.2)
                stage.eye(pool + QPointF(x, 8), 14, t < 6.2 ? QPointF(0, -1) : QPointF(-1, 0));

        // Counted upward from the board, as the sum of bounces, leap and fall. After the fall the
        // feet are at 155 + 250 = 405, at x = 160 + 140 = 300, the spot the pool has left for 515.
        const double height = 45 * bounce + 45 * t.hop(3.5, 5.9) - 250 * t.fall(5.9, 6.2);
        stage.bean({.feet = {160 + 140 * t.ease(3.5, 4.8), 155 - height},
                    .size = 0.65,
                    .stretch = t < 6.2 ? 1 : 0.25 + 0.08 * t.wobble(6.2),
                    .tilt = 1440 * t.ease(3.5, 5.4),
                    .gaze = {0, t < 6.2 ? 1.0 : 0.0},
                    .eyes = t < 5.4 ? 0 : 1.7,
                    .mouthOpen = t.in(5.4, 6.2) ? 1.0 : 0.0,
                    .smile = t < 5.4 ? 1.0 : -1.0,
                    .arms = t.in(5.4, 6.2) ? t.wave(7) : 1});
        if (t < 2)
            stage.words("The world's best diver", {425, 90}, 34);
        if (t.in(6.2, 7))
            stage.words("SPLAT", {300, 290}, 72, yellow);

        // The cards stand at 330, 435 and 540, tilted by -8, 0 and 8 degrees, and open 0.3 s
        // apart, each with a pop in the score.
        for (int judge = 0; judge < 3; ++judge) {
            stage.at({330.0 + 105 * judge, 130}, 8.0 * (judge - 1), t.ease(7.3 + 0.3 * judge, 7.45 + 0.3 * judge), [&] {
                stage.box({-42, -36, 84, 72}, white);
                stage.words("10", {}, 46, yellow);
            });
        }
        if (t > 8.3) {
            stage.caption("The pool wins gold!");
            stage.emoji("🥇", pool + QPointF(58, 14), 60);
        }
    };
    const auto score = [](Soundtrack &sound) {
        sound.fanfare(0.2);
        for (const double at : {2.0, 2.5, 3.0, 3.5})
            sound.boing(at);
        sound.drumRoll(3.5, 1.9);
        for (int step = 0; step < 7; ++step)
            sound.chime(5 + step * 0.12, step % 2 ? 1568 : 1319);
        sound.whistle(5.8, 0.4, 1800, 400);
        sound.thud(6.2);
        sound.raspberry(6.2, 0.25, 140, 70);
        for (const double at : {7.3, 7.6, 7.9})
            sound.pop(at);
        sound.fanfare(8.3);
        sound.sadTrombone(10);
    };
    // The sad trombone ends at 10 + 3 * 0.36 + 0.9 = 11.98, just inside the clip's length.
    return {"high-dive", 12.2, paint, score, {{9.6, 11.6, "I meant to do that.", {290, 345}, 420}}};
}
