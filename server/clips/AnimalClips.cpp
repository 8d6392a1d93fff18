/*
 * Draws and scores three short cartoons. Each clip pairs a painter, which draws a whole frame from
 * the time alone, with a score that places sounds at fixed times, and adds timed speech. The
 * painters keep no state between frames, and within a frame later shapes cover earlier ones.
 * Picture and sound are tied only by equal numbers, so moving a beat means changing it in both.
 */
#include "Clip.h"

using namespace Colour;

namespace {

constexpr double ground = Stage::ground;

/// A bird facing right, with its feet at the origin.
void bird(Stage &stage, const QColor &colour, double neck, double beakOpen, double eye, QPointF gaze)
{
    // Up is negative. `neck` lifts the head alone, and the neck lines stretch from the fixed body
    // to reach it.
    const QPointF head(30, -135 - neck);
    stage.legs({0, -35}, 35, 0);
    stage.polygon({{-45, -60}, {-105, -125}, {-70, -112}, {-72, -145}, {-25, -100}}, colour);
    // The neck is drawn twice, 34 wide here and 25 wide in the body's colour after the body, which
    // leaves a rim of 4.5 on either side and hides the seam where neck and body meet.
    stage.line({25, -90}, head, 34);
    stage.oval({0, -72}, 64, 48, colour);
    stage.line({25, -90}, head, 25, colour);
    stage.curve({-34, -80}, {-12, -40}, {18, -72});
    // The comb goes before the head, which then covers its lower half.
    for (const double x : {-16, 0, 16})
        stage.oval(head + QPointF(x, -34), 9, 14, red);
    // The two jaws are mirror images that turn opposite ways about one hinge; at a `beakOpen` of 0
    // they lie together. The head is drawn over the hinge.
    for (const double jaw : {-1, 1})
        stage.at(head + QPointF(20, 6), jaw * 32 * beakOpen, 1, [&] {
            stage.polygon({{0, 0}, {48, 0}, {0, jaw * 15}}, orange);
        });
    stage.oval(head, 31, 31, colour);
    // `eye` scales size and spacing together: 1.5 gives a radius of 19.5 and offsets of -13.5 and
    // 22.5.
    for (const double x : {-9, 15})
        stage.eye(head + QPointF(x * eye, -7), 13 * eye, gaze);
}

// `rattle` shakes the eye stalks sideways and the shell up and down. The stalks come first so that
// the head hides their roots, and the shell's rings go from large to small, or the largest would
// cover the rest.
void snail(Stage &stage, QPointF at, const QColor &shell, double rattle, QPointF gaze)
{
    stage.at(at, 0, 1, [&] {
        for (const double x : {42, 68}) {
            stage.line({54, -36}, {x + rattle, -78});
            stage.eye({x + rattle, -84}, 13, gaze);
        }
        stage.box({-66, -22, 130, 22}, cream, 11);
        stage.oval({54, -26}, 20, 24, cream);
        for (const double radius : {40, 25, 10})
            stage.oval({-8, -50 + rattle}, radius, radius, shell);
    });
}

} // namespace

Clip operaHen()
{
    const auto paint = [](Stage &stage, Time t) {
        stage.scenery(violet.lighter(125), wood);
        stage.oval({320, ground}, 220, 34, cream);
        for (const double x : {-20, 20, 570, 610})
            stage.box({x, -30, 50, 420}, red, 24);

        stage.box({470, 330, 60, 80}, grey);
        // The glass trembles harder from 2 to 5, breaks at 5.2 with the smash in the score, and is
        // gone at size 0 from 5.8.
        stage.emoji(t < 5.2 ? "🍷" : "💥", {500 + 3 * t.ramp(2, 5) * t.wave(11), 296}, t < 5.8 ? 76 : 0);

        // Three stretches of 40, 55 and 260 add up to 355, and they start with the sung notes at
        // 1.3, 2.3 and 3.4.
        const double rise = 40 * t.ease(1.3, 1.5) + 55 * t.ease(2.3, 2.5) + 260 * t.ease(3.4, 4.6);
        // Scaling the whole rise brings the head back down by 6 from whatever height it had; the
        // wobble then starts with the boing.
        const double neck = rise * (1 - t.fall(5.7, 6)) + 22 * t.wobble(6);
        const double singing = t.in(0.3, 5.6) ? 0.8 + 0.2 * t.wave(6.5) : t > 8.9 ? 1.2 : 0;
        stage.at({350, ground}, 0, 1.1, [&] {
            bird(stage, white, neck, singing, t < 6.6 ? 1 : 1.5, t < 7.1 ? QPointF(0, 0) : QPointF(-0.8, 0.6));
        });
        if (t.in(0.3, 5.6))
            stage.emoji("🎶", {470 + 14 * t.wave(1), 210 - 30 * t}, 64);

        // The egg travels from behind the hen to the floor with a hop on the way. It ends 36 above
        // the ground, its own half-height, so it rests there instead of sinking in.
        const QPointF egg = between({290, 350}, {165, ground - 36}, t.ramp(6.6, 7)) - QPointF(0, 50 * t.hop(6.6, 7));
        if (t.in(6.6, 8.3))
            stage.at(egg, t > 7.5 ? 12 * t.wave(7) : 0, 1, [&] { stage.oval({}, 28, 36, cream); });
        if (t >= 8.3) {
            // The chick is the hen's drawing at about half size, standing where the egg lay.
            stage.at({165, ground}, 0, 0.5 + 0.1 * t.wobble(8.3), [&] {
                bird(stage, yellow, 0, t.in(8.8, 11.4) ? 1 + 0.3 * t.wave(6.5) : 0, 1, {});
                stage.emoji("🎩", {28, -198}, 90);
            });
        }
        if (t.in(8.8, 11.4))
            stage.words("MAMAAAAA!", {320 + 5 * t.wave(9), 100}, 76, yellow);
    };
    const auto score = [](Soundtrack &sound) {
        sound.sing(0.3, 0.9, 392);
        sound.sing(1.3, 0.9, 523);
        sound.sing(2.3, 1, 659);
        sound.sing(3.4, 2.2, 1020);
        sound.smash(5.2);
        sound.boing(6);
        sound.pop(6.6);
        sound.drumRoll(7.5, 0.8);
        sound.pop(8.3);
        sound.raspberry(8.8, 0.4, 98, 98);
        // Two voices an octave apart, 82 and 164, hold until 11.35, just before the chick's beak
        // closes and its words vanish at 11.4.
        sound.sing(9.25, 2.1, 82);
        sound.sing(9.25, 2.1, 164);
        sound.fanfare(11.3);
    };
    return {"opera-hen", 12.4, paint, score, {{7.1, 8.2, "Pardon me.", {390, 195}, 560}}};
}

Clip catAndMug()
{
    const auto paint = [](Stage &stage, Time t) {
        stage.fill(dusk);
        // Painted first, so the picture below hides it until the cat pushes that away.
        stage.words("No cat was sorry.", {320, 400}, 44);

        // Last of all, the cat pushes the picture itself off the screen.
        const double gone = t.fall(9.2, 10);
        // What is drawn in here slides away with the picture: a nudge of 30 first, then 500 across
        // and 700 down. The scolding and the cat are drawn outside it and stay.
        stage.at({30 * t.ease(8.3, 8.6) + 500 * gone, 700 * gone}, 3 * t.ease(8.3, 8.6) + 25 * gone, 1, [&] {
            stage.scenery(cream, violet);
            for (const double x : {90, 390})
                stage.box({x, 320, 22, 110}, wood);
            stage.box({60, 305, 380, 24}, wood);
            // Two pushes of 35 and 65 take the mug from 370 to 470, past the table's edge at 60 +
            // 380 = 440. It falls while the second push is ending and breaks at 2.9, with the
            // smash.
            const double mug = t.fall(2.5, 2.9);
            if (t < 3.3)
                stage.emoji(t < 2.9 ? "☕" : "💥", {370 + 35 * t.ease(0.8, 1.1) + 65 * t.ease(2.2, 2.6), 278 + 130 * mug},
                            70, 120 * mug);
            // The vase starts at 258 - 330 = -72, above the screen, and drops onto the table by
            // 3.8. A push of 90 then takes it to 480, also past the edge.
            const double vase = t.fall(5.2, 5.6);
            if (t.in(3.4, 6))
                stage.emoji(t < 5.6 ? "🏺" : "💥",
                            {390 + 90 * t.ease(5, 5.3), 258 - 330 * (1 - t.ease(3.4, 3.8)) + 140 * vase}, 110,
                            120 * vase);
        });

        // One value drives both the drop and the turn of the words, and it ends at 7.9 with the
        // thud.
        const double scolding = t.fall(7.3, 7.9);
        stage.at({470 + 60 * t.ease(7.1, 7.4), 130 + 460 * scolding}, 100 * scolding, 1, [&] {
            if (t > 1.2)
                stage.words(t < 3         ? "Gerald. No."
                                : t < 3.9 ? "…"
                                : t < 5.7 ? "That's Grandma."
                                          : "BAD CAT!",
                            {}, 34, yellow);
        });

        // Each hop is a strike at something: the mug twice, the vase, the words, then the picture
        // twice. The pushes above have their own times, so a strike and what it moves must be
        // shifted together.
        const double reach = 60 * t.hop(0.6, 1.3) + 120 * t.hop(1.9, 3) + 110 * t.hop(4.7, 5.6) + 90 * t.hop(6.8, 7.6)
            + 300 * t.hop(8, 8.9) + 330 * t.hop(8.9, 9.5);
        // The paw rises by up to 150 for the strike at the words, which hang above the table.
        const QPointF paw(300 + reach, 285 - 150 * t.hop(6.8, 7.6));
        // The wide stroke is the outline of the narrower one after it, so both need the same
        // swaying end point.
        stage.line({170, 285}, {105 + 16 * t.wave(0.8), 200}, 22);
        stage.line({170, 285}, {105 + 16 * t.wave(0.8), 200}, 13, orange);
        stage.oval({220, 250}, 66, 56, orange);
        stage.line({255, 255}, paw, 29);
        stage.line({255, 255}, paw, 20, orange);
        for (const double side : {-1, 1})
            stage.polygon({{230 + side * 58, 150}, {230 + side * 56, 82}, {230 + side * 12, 120}}, orange);
        stage.oval({230, 165}, 66, 54, orange);
        for (const double side : {-1, 1}) {
            // It never breaks eye contact.
            stage.eye({230 + side * 26, 154}, 17 + 0.7 * t, {side * t.ramp(10.2, 10.6), 0});
            stage.curve({230, 184}, {230 + side * 10, 202}, {230 + side * 22, 190});
            for (const double y : {176, 194})
                stage.line({230 + side * 48, 184}, {230 + side * 90, y}, 3, grey);
        }
    };
    const auto score = [](Soundtrack &sound) {
        sound.raspberry(0.8, 0.25, 400, 460);
        sound.babble(1.2, 0.6, 130);
        sound.smash(2.9);
        sound.pop(3.7);
        sound.babble(3.9, 0.8, 150);
        sound.smash(5.6);
        sound.babble(5.9, 0.7, 210);
        sound.whistle(7.3, 0.6, 1400, 300);
        sound.thud(7.9);
        sound.raspberry(8.3, 0.3, 150, 190);
        sound.whistle(9.2, 0.9, 1400, 200);
        // The picture lands just after its fall ends at 10, and a second smash follows as an echo.
        sound.thud(10.1);
        sound.smash(10.1);
        sound.smash(10.35);
    };
    return {"cat-and-mug", 12.4, paint, score, {{11, 12.4, "Meow.", {230, 100}, 80}}};
}

Clip snailRace()
{
    const auto paint = [](Stage &stage, Time t) {
        const bool night = t.in(5, 6.4);
        stage.scenery(night ? dusk : sky, grey);
        stage.emoji(night ? "🌙" : "☀️", {560, 130}, 90);
        stage.line({385, 375}, {385, 480}, 10, white);
        stage.line({550, 370}, {550, 280}, 8);
        stage.emoji("📷", {550, 262}, 70);

        // The snails tremble only during the countdown. The second gets the negated value, so the
        // two shake against each other.
        const double rattle = t < 3 ? 4 * t.wave(11) : 0;
        // The leader gains 6 by the end of the night and 14 more by 12: 20 in all, from a start at
        // 300.
        const double lead = 6 * t.ramp(3, 6.4) + 14 * t.ramp(6.4, 12);
        snail(stage, {300 + lead, 395}, red, rattle, t < 9.4 ? QPointF(1, 0) : QPointF(-1, 0));
        snail(stage, {235, 470}, green, -rattle, t < 6.4 ? QPointF(1, 0) : QPointF(0.4, -0.9));
        if (t < 3)
            stage.emoji("🔥", {215, 360}, 50 + 12 * t.wave(8), -90);
        if (t > 8.6) {
            // The police snail rushes in from beyond the left edge, from -90 to 80 by 9, and then
            // crawls just 5 further by 13.
            const QPointF police(-90 + 170 * t.ease(8.6, 9) + 5 * t.ramp(9, 13), 410);
            snail(stage, police, blue, 0, {1, 0});
            stage.emoji("🚨", police + QPointF(-8, -110), 56 + 8 * t.wave(3));
        }

        if (t < 3)
            stage.caption("SNAIL GRAND PRIX");
        // Each number lasts 0.8: at 1.5 the quotient is 1.125, cut to 1, which shows 2. Just
        // before 3 it is still below 3, so the count ends at 1 and never shows 0.
        if (t.in(0.6, 3.8))
            stage.words(t < 3 ? QString::number(3 - int((t - 0.6) / 0.8)) : "GO!", {320, 170}, 120, yellow);
        if (night)
            stage.caption("Eleven days later");
        // The camera's flash comes last, so that it whites out the whole frame, captions included.
        // It lasts 0.15, like its sound in the score.
        if (t.in(8.1, 8.25))
            stage.fill(white);
    };
    const auto score = [](Soundtrack &sound) {
        for (const double at : {0.6, 1.4, 2.2}) {
            sound.whistle(at, 0.2, 660, 660);
            // The engines rev higher at each count, with 140, 180 and 220 as the last value.
            sound.raspberry(at, 0.75, 55, 110 + 50 * at);
        }
        sound.whistle(3, 0.5, 1320, 1320);
        sound.crickets(3.8, 2.6);
        sound.wind(8.1, 0.15, 1.5);
        // Odd and even wails run opposite ways between 600 and 900, so each starts at the pitch
        // where the one before ended. Nine of 0.45 last from 8.6 to 12.65.
        for (int wail = 0; wail < 9; ++wail)
            sound.whistle(8.6 + wail * 0.45, 0.45, wail % 2 ? 900 : 600, wail % 2 ? 600 : 900);
    };
    return {"snail-race",
            13,
            paint,
            score,
            {{6.5, 8, "SLOW DOWN, KEVIN!", {250, 305}, 480},
             {9.3, 10.8, "Pull over, maniac.", {140, 270}, 120},
             {11, 13, "You'll never catch me!", {370, 290}, 380}}};
}
