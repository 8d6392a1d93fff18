/*
 * Loads scenes through the manager and reads from the probe's list which calls reached the
 * component. A load on top takes effect on a later frame, so the tests step frames between asking
 * and checking.
 */
#include "Probe.h"
#include "support/SceneTest.h"

struct SceneManagerTest : SceneTest
{
    // The list is static and would carry calls from one test into the next.
    SceneManagerTest() { Probe::calls.clear(); }
};

TEST_F(SceneManagerTest, LoadsASceneOnceIntoTheLayer)
{
    load(R"(import Zib.Engine
        Item { SceneLayer { objectName: "layer"; anchors.fill: parent } })");
    scenes.loadOnTop("Probe");
    scenes.loadOnTop("Probe");
    frames();
    scenes.loadOnTop("Probe");
    frames();

    EXPECT_EQ(Probe::calls, QStringList{"start"});
    EXPECT_EQ(driver.text("layer/label"), "started");
    EXPECT_EQ(scenes.root("Probe")->size(), QSizeF(750, 1334));
}

TEST_F(SceneManagerTest, ASceneThatUnloadsItselfIsNeverCalledAgain)
{
    scenes.load("Probe");
    frames();
    application.onLink.raise("close");
    // Goes past the one second after which "delayed" and "task" would be noted; the second link
    // listener must stay silent as well.
    advance(2);

    EXPECT_EQ(Probe::calls, (QStringList{"start", "destroy label"}));
    EXPECT_EQ(Probe::instance(), nullptr);
}

TEST_F(SceneManagerTest, UnloadingCancelsALoadThatIsStillPending)
{
    scenes.loadOnTop("Probe");
    scenes.unload("Probe");
    frames();
    EXPECT_TRUE(Probe::calls.isEmpty());
}

TEST_F(SceneManagerTest, AnimationsAndTimersFollowTheClock)
{
    QQuickItem *scene = load(R"(Item {
        id: root
        property bool rang
        Timer { interval: 20000; running: true; onTriggered: { root.rang = true; slide.start() } }
        NumberAnimation { id: slide; target: root; property: "x"; to: 100; duration: 10000 }
    })");
    advance(19.9);
    EXPECT_FALSE(scene->property("rang").toBool());
    advance(0.2);
    EXPECT_TRUE(scene->property("rang").toBool());
    // The timer rang at 20 s and the clock now reads 25, so the slide is 5 s into its 10 and x is
    // 50.
    advance(4.9);
    EXPECT_NEAR(scene->x(), 50, 1);
}
