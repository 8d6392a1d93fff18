/*
 * Plays the bad jokes game on one device, whose face, camera, channel and backend the fixture
 * provides, while the other players exist only as messages sent in their names. A lap runs from
 * the teller picking a joke, through the laughs, to the turn passing on. Laughs earn points for
 * the teller, and points() lists this device first and then "2", "3" and so on. The tests check
 * the messages sent, the scores and the pictures that go out, and await calls keep them in step
 * with the game.
 */
#include "core/net/NetworkAPIManager.h"
#include "games/reaction/jokes/UIBadJokesController.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "room/face/loader/SceneLoader.h"
#include "support/face/GeneratedFaces.h"
#include "support/games/GameTest.h"
#include "ui/pictures/Crop.h"

#include <QDir>

namespace {

struct BadJokesTest : GameTest
{
    BadJokesTest()
    {
        // Five jokes against the three places of an offer leave two over, which the test of
        // repeated offers counts on.
        content["jokes"]
            = {"What do you call a fish with a bow tie? Sofishticated.", "Second", "Third", "Fourth", "Fifth"};
    }

    // Dereferences the running game's controller, so call it only while the game is open, and
    // fetch it again after a new start.
    JokesController *jokes() const { return game<UIBadJokesController>()->jokesController; }
    // Sender and laugher are the same player here, because a laugh reported for somebody else
    // scores nothing.
    void laugh(const QString &uid) { say(uid, "userLaughed", {{"uidLaughed", uid}}); }

    void passTurnOf(const QString &teller)
    {
        say(teller, "next_round");
        say(teller, "next_host");
    }
};

} // namespace

TEST_F(BadJokesTest, PlaysToAWinner)
{
    play("bad_jokes", 2);
    // This device tells first in each lap and "2" tells second. "2" laughs in both laps and this
    // device only in the first, which makes the final score 2 to 1.
    for (int lap = 0; lap < 2; ++lap) {
        await("joke01");
        advance(0.5);
        shot(QString("jokes-pick-%1").arg(lap));
        tap("joke01");
        EXPECT_EQ(keysOf(socket.last("game", "selected_joke")), "game state userId channelId");
        face.smile();
        advance(5);
        // The count equals the lap number because this device's own laugh as a listener in lap 0
        // is already among the messages by lap 1.
        EXPECT_EQ(socket.count("game", "userLaughed"), lap) << "The teller's own smile counted.";
        shot("jokes-tell");
        laugh("2");
        awaitSent("next_host", 0.6);

        await("pickingJoke");
        advance(0.5);
        shot("jokes-wait");
        say("2", "selected_joke");
        // The face has kept smiling since this device's own turn, yet after 2.9 seconds of
        // listening no laugh may have been sent.
        advance(2.9);
        EXPECT_EQ(socket.count("game", "userLaughed"), lap);
        // Relaxing before the next second passes keeps the second lap's smile from counting. In
        // the first lap the smile stays on and is sent as a laugh.
        if (lap == 1)
            face.relax();
        advance(1);
        shot(QString("jokes-listen-%1").arg(lap));
        // Only the first lap needs the turn handed back. After the second the game runs on to its
        // winner.
        if (lap == 0)
            passTurnOf("2");
    }

    await("winner_purple", 16);
    EXPECT_EQ(points(), (QList{2, 1}));
    tap("playAgainButton");
    await("joke03");
    EXPECT_EQ(points(), (QList{0, 0}));
}

TEST_F(BadJokesTest, ALaughCountsOnceAndOnlyWhileTheJokeIsTold)
{
    play("bad_jokes", 6);
    await("joke01");
    // Comes while the joke is still being picked, so it must leave the score at zero.
    laugh("2");
    // Nobody taps a joke, so one has to be picked without the teller before the time is up.
    awaitSent("selected_joke", 20.5);
    advance(4);
    // Only the laugher's own device says so.
    sayAs("3", "4", "userLaughed", {{"uidLaughed", "3"}});
    // Here "4" openly names "5" as the laugher, which must count no more than the message before
    // it.
    say("4", "userLaughed", {{"uidLaughed", "5"}});
    EXPECT_EQ(points(), (QList{0, 0, 0, 0, 0, 0}));
    // Five reports make two points: the second "2" is a repeat, and neither "1000" nor "77" adds
    // anything.
    for (const char *uid : {"2", "2", "3", "1000", "77"})
        laugh(uid);
    advance(0.5);
    shot("jokes-six");
    EXPECT_EQ(points(), (QList{2, 0, 0, 0, 0, 0}));

    awaitSent("next_host", 13);
    frames(2);
    // "4", "5" and "6" have not laughed before, so only the end of the telling can keep their
    // laughs from scoring.
    for (const char *uid : {"3", "4", "5", "6", "1000"})
        laugh(uid);
    await("pickingJoke");
    EXPECT_EQ(points(), (QList{2, 0, 0, 0, 0, 0}));
}

// A groan at a bad joke squeezes the eyes and presses the lips wide, much as a laugh widens them.
TEST_F(BadJokesTest, AGroanAtTheJokeScoresNothingAndALaughAfterItScores)
{
    SceneLoader::copyResources(QDir(programPath("../models")).entryList(QDir::Files).join('\n'),
                               programPath("../models"), profile.filePath("models"));
    // Held in a named local so that it lives to the end of the test. A temporary would be gone
    // before the game starts.
    const MeshFaceTracking real;
    const GeneratedFaces::Look look = GeneratedFaces::looks().value(9);
    // The neutral face stays in the picture through this device's own turn and the first five
    // seconds of listening, so the groan is a change from a resting face.
    camera.picture = CameraPicture{GeneratedFaces::picture(look, GeneratedFaces::Expression::Neutral)};
    play("bad_jokes", 2);
    await("joke01");
    tap("joke01");
    laugh("2");
    awaitSent("next_host", 20);
    await("pickingJoke");
    say("2", "selected_joke");
    advance(5);
    camera.picture = CameraPicture{GeneratedFaces::picture(look, GeneratedFaces::Expression::Crying)};
    advance(5);
    EXPECT_EQ(socket.count("game", "userLaughed"), 0);
    // The same look laughs in the same turn, which shows that the zero above came from the
    // expression and not from a face that went untracked.
    camera.picture = CameraPicture{GeneratedFaces::picture(look, GeneratedFaces::Expression::Laughing)};
    awaitSent("userLaughed", 3);
}

TEST_F(BadJokesTest, OnlyTheTellerPicksAndPassesTheTurn)
{
    play("bad_jokes", 3);
    await("joke01");
    // "3" is neither the teller nor the one who stands in for them.
    say("3", "selected_joke");
    advance(2);
    EXPECT_TRUE(jokes()->isChoosing());
    // Both messages that end a turn come from a player whose turn it is not, so turn and jokes
    // must stay as they were.
    passTurnOf("3");
    advance(5);
    EXPECT_EQ(game<UIBadJokesController>()->turnUid(), selfuid);
    EXPECT_TRUE(driver.shows("joke01"));
}

TEST_F(BadJokesTest, AJokeIsOfferedAgainOnlyOnceAllHaveBeenInThisGameOrAnEarlierOne)
{
    play("bad_jokes", 2);
    await("joke01");
    const QStringList first = jokes()->offeredJokes();
    // It names none of the five.
    say("2", "used_jokes", {{"joke01", "-1"}, {"joke02", "5"}, {"joke03", "99999"}});

    // The two that are left, and one of the first three once more.
    jokes()->offer();
    const QStringList second = jokes()->offeredJokes();
    EXPECT_EQ(second.size(), 3);
    // removeDuplicates returns how many entries it took out. Three and three make six, and one
    // removed leaves five, so each joke has been offered.
    EXPECT_EQ((first + second).removeDuplicates(), 1);
    EXPECT_NE(socket.last("game", "used_jokes")["joke03"], "-1");

    // The next game begins with the two of the first three that have not come again.
    hub()->closeGame();
    advance(1);
    start("bad_jokes");
    await("joke01");
    QStringList next = first;
    // Three jokes less the one that came again leaves two, and both must be in the next game's
    // first offer.
    next.removeIf([&](const QString &joke) { return second.contains(joke); });
    for (const QString &joke : next)
        EXPECT_TRUE(jokes()->offeredJokes().contains(joke)) << joke.toStdString();
}

TEST_F(BadJokesTest, TheChosenCostumeIsInThePictureThatOthersGet)
{
    play("bad_jokes", 2);
    await("joke01");
    const QImage bare = channel.lastFrame;
    tap("allCostumes");
    advance(1);
    tap("selectRandomCostume/ScrollNext");
    advance(1);
    shot("jokes-carousel");
    tap("joke02");
    EXPECT_EQ(jokes()->maskController->shownMask(), "trafficCone");

    // Stops the test if the list is empty or has changed, since the loop below would pass without
    // checking anything on an empty one.
    ASSERT_EQ(jokes()->maskController->masks().size(), 11);
    for (const QString &mask : jokes()->maskController->masks()) {
        jokes()->maskController->showARMask(mask);
        // Gives the new mask a few frames to reach the channel before its picture is compared.
        frames(3);
        EXPECT_NE(channel.lastFrame, bare) << mask;
        if (const QString file = shotPath("mask-" + mask); !file.isEmpty())
            channel.lastFrame.save(file);
    }
}

TEST_F(BadJokesTest, TheMustacheLeavesTheSmileFreeAndHatsFitTheTellersPicture)
{
    camera.picture = CameraPicture{DrawnFaces::picture("smile")};
    play("bad_jokes", 2);
    await("joke01");
    frames(3);
    const QImage bare = channel.lastFrame;
    // What the teller's picture on the stage shows of it, and the drawn smile's lips and teeth.
    const QQuickItem *star = driver.find("starVideo");
    // The stage crops the picture to fill its item, so a hat can be in the full frame and still be
    // cut off on the stage.
    const QRect shown = cropToFill(bare.size(), star->size(), star->property("topShare").toReal());
    const QRect mouth(177, 561, 187, 76);
    // Narrows the rectangle to pixels with much red and little green: (200, 90, 90) counts, (200,
    // 180, 150) does not.
    const auto isMouth = [&](QPoint pixel) {
        const QColor colour = bare.pixelColor(pixel);
        return colour.red() > 150 && colour.green() < 130;
    };

    for (const QString &mask : jokes()->maskController->masks()) {
        jokes()->maskController->showARMask(mask);
        frames(3);
        const QImage worn = channel.lastFrame;
        // Starts as a null rectangle, which a union replaces with the other one, so it grows from
        // the first differing pixel into the box around all of them.
        QRect changed;
        int mouthPixels = 0, mouthCovered = 0;
        for (int y = 0; y < bare.height(); ++y) {
            for (int x = 0; x < bare.width(); ++x) {
                const bool differs = worn.pixel(x, y) != bare.pixel(x, y);
                if (differs)
                    changed |= QRect(x, y, 1, 1);
                if (mouth.contains(x, y) && isMouth({x, y})) {
                    ++mouthPixels;
                    mouthCovered += differs ? 1 : 0;
                }
            }
        }
        SCOPED_TRACE(mask.toStdString());
        // Only these five are held to the upper edge of the visible part. The other masks may
        // change pixels above it.
        if (QStringList{"chefHat", "trafficCone", "witchHat", "saturn", "soldier"}.contains(mask)) {
            EXPECT_GE(changed.top(), shown.top());
        }
        if (mask == "mustache") {
            // With 1000 mouth pixels at most 99 may be covered. Finding no mouth pixel fails too,
            // as 0 is not less than 0.
            EXPECT_LT(mouthCovered, mouthPixels / 10);
        }
    }
}

TEST_F(BadJokesTest, ASoundIsPlayedIntoTheChannelWhenItsMessageComes)
{
    play("bad_jokes", 2);
    // The name is a path out of the sounds' folder and must play nothing, so the four real names
    // below give exactly four effects.
    say("2", "sfx", {{"sound", "../secret"}});
    for (const char *sound : {"fart", "burp", "laser", "horn"})
        say("2", "sfx", {{"sound", sound}});
    ASSERT_EQ(channel.effects.size(), 4);
    for (const auto &effect : channel.effects)
        EXPECT_TRUE(QFile::exists(effect.file) && effect.isPublished) << effect.file;

    await("joke01");
    tap("joke01");
    tap("horn");
    EXPECT_EQ(socket.last("game", "sfx")["sound"], "horn");
}

TEST_F(BadJokesTest, ATapOnACostumeInTheCarouselPicksThatOne)
{
    play("bad_jokes", 2);
    await("joke01");
    tap("allCostumes");
    advance(1);
    EXPECT_EQ(jokes()->selectedARMaskString(), "mustache");
    // Beside the middle, at the edge of the view, and back. The cards far off have shrunk to nothing.
    for (const QString costume : {"chefHat", "beard", "mustache", "trafficCone", "skull", "witchHat"}) {
        tap("maskCarousel/" + costume);
        advance(1);
        EXPECT_EQ(jokes()->selectedARMaskString(), costume);
        // The picked card has to come to rest in the middle of the view, at x 375, and not merely
        // be selected.
        EXPECT_NEAR(driver.rect("maskCarousel/" + costume).center().x(), 375, 1) << costume.toStdString();
    }
}

TEST_F(BadJokesTest, JokesThatDidNotLoadComeOnceTheBackendIsBack)
{
    backend.drop("content/get");
    play("bad_jokes", 2);
    await("joke01");
    // With the jokes request dropped, the first place shows this text in place of a joke.
    EXPECT_EQ(driver.text("joke01"), "We're out of jokes. Tell one of your own!");

    const QString joke = "Second";
    backend.reply("content/get", {{"items", {joke}}});
    // Asks for something other than the jokes. Once the backend answers again, the joke must
    // replace the text without a tap.
    NetworkAPIManager::getTime({}, {});
    EXPECT_TRUE(advanceUntil([&] { return driver.text("joke01") == joke; }, 2));
}
