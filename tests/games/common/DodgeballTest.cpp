/*
 * Plays dodgeball with simulated peers and checks a throw in both directions: a "fire_ball" that
 * comes in makes a Ball in the scene and changes the face picture, and a tap on another player's
 * tile sends one out. throwAt() speaks as player 2 whoever the target is. balls() searches the
 * running game's scene afresh at each call, so it needs a game that is on.
 */
#include "games/common/dodgeball/Ball.h"
#include "room/face/FacePicture.h"
#include "support/games/GameTest.h"

namespace {

struct DodgeballTest : GameTest
{
    QList<Ball *> balls() const { return gameScene()->findChildren<Ball *>(); }
    void throwAt(const QString &uid, const char *origin)
    {
        say("2", "fire_ball", {{"targetUid", uid}, {"origin", origin}});
    }
};

} // namespace

TEST_F(DodgeballTest, ABallFliesAtWhereTheFaceWasAndGoes)
{
    play("dodgeball", 2);
    const QImage bare = FacePicture::instance()->image();
    const QPointF nose(330, 420);
    for (const auto &[origin, side] : {std::pair{"left", -1}, {"center", 0}, {"right", 1}}) {
        SCOPED_TRACE(origin);
        face.moveNoseTo(nose);
        frames(2);
        throwAt(selfuid, origin);
        // The nose leaves right after the throw. A ball that followed it would miss by about 100 -
        // 330 = -230 across and 800 - 420 = 380 down, far beyond what is allowed below.
        face.moveNoseTo({100, 800});
        advance(0.2);
        shot(QString("dodge-2-%1").arg(origin));
        advance(0.26);

        ASSERT_EQ(balls().size(), 1);
        const QPointF miss = balls().first()->positionInPicture().value() - nose;
        EXPECT_NEAR(miss.x(), side * 130, 20);
        EXPECT_NEAR(miss.y(), 0, 60);
        EXPECT_TRUE(FacePicture::instance()->image() != bare);

        advance(0.9);
        EXPECT_TRUE(FacePicture::instance()->image() == bare);
        EXPECT_TRUE(advanceUntil([this] { return balls().isEmpty(); }, 0.3));
    }
}

TEST_F(DodgeballTest, OnlyAProperThrowAtThisPlayerMakesABall)
{
    gather(3);
    pick("dodgeball");
    awaitSent("loadedGame", 0.3);
    throwAt(selfuid, "left");
    awaitSent("start");
    frames(2);
    throwAt("3", "left");
    throwAt(selfuid, "above");
    // Three throws have come in by now: one before the start, one at player 3, and one from an
    // origin that is none of the three.
    EXPECT_TRUE(balls().isEmpty());

    for (int count = 0; count < 500; ++count)
        throwAt(selfuid, "center");
    // No time passes between the 500 throws, so no ball flies off to make room for another.
    EXPECT_EQ(balls().size(), 20);
}

TEST_F(DodgeballTest, AButtonFiresAtThePlayerUnderItTwiceASecond)
{
    play("dodgeball", 6);
    tap("2/onTapLeftFire");
    tap("2/onTapRightFire");
    tap("3/ontapCenterFire");
    shot("dodge-6");
    // Three taps, two messages. The last one sent is the centre one, so of the two taps on player
    // 2's tile just one went out: a shot at one player does not hold up a shot at another.
    EXPECT_EQ(socket.count("game", "fire_ball"), 2);
    const Json fire = socket.last("game", "fire_ball");
    EXPECT_EQ(keysOf(fire), "game state targetUid origin uid userId channelId");
    EXPECT_EQ(fire["origin"], "center");

    dropPlayer("2");
    dropPlayer("4");
    dropPlayer("5");
    addPlayer("7");
    advance(2);
    shot("dodge-4");
    // Scaled to the canvas, so that the driver's coordinates serve as pixel positions.
    const QImage screen = window.grabWindow().scaled(Window::canvasSize);
    // One who came after the start is told that they are in from the next game, and their device drops every ball.
    EXPECT_FALSE(driver.shows("7/onTapLeftFire"));
    for (const QString uid : {"3", "6"}) {
        const QRectF button = driver.rect(uid + "/onTapLeftFire");
        EXPECT_EQ(screen.pixel(int(button.left()) - 85, int(button.top()) - 300), colourOf(uid).rgb());
        tap(uid + "/onTapLeftFire");
        EXPECT_EQ(socket.last("game", "fire_ball")["targetUid"], Json(uid));
    }
}

TEST_F(DodgeballTest, WhoeverIsLeftAloneCanPractise)
{
    play("dodgeball", 2);
    EXPECT_FALSE(driver.shows("practice"));
    dropPlayer("2");
    await("practice", 1);
    for (const QString button : {"onTapLeftFire", "onTapRightFire", "ontapCenterFire"}) {
        tap("practice/" + button);
        advance(0.1);
    }
    shot("dodge-alone");
    EXPECT_EQ(balls().size(), 3);
    EXPECT_EQ(socket.count("game", "fire_ball"), 0);
}
