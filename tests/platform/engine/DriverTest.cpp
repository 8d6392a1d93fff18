/*
 * Loads small QML scenes and drives them by taps, typing and drags, to check that the driver
 * touches only what can be reached.
 */
#include "support/SceneTest.h"

using DriverTest = SceneTest;

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldReach)
{
    QQuickItem *scene = load(R"(Item {
        id: root
        property int taps
        component Key: MouseArea { width: 100; height: 100; onClicked: parent.taps++ }
        Key { objectName: "free" }
        Key { objectName: "hidden"; y: 100; visible: false }
        Key { objectName: "clear"; y: 200; opacity: 0 }
        Key { objectName: "outside"; y: 1400 }
        Key { objectName: "covered"; y: 300 }
        Item { objectName: "handler"; y: 500; width: 100; height: 100; TapHandler { onTapped: root.taps++ } }
        MouseArea { y: 300; width: 750; height: 100 }
    })");
    // The last MouseArea comes later in the scene and so lies over "covered"; "absent" names no
    // item at all.
    for (const char *name : {"hidden", "clear", "outside", "covered", "absent"})
        EXPECT_FALSE(driver.tap(name)) << name;
    tap("free");
    tap("handler");
    // One from each reachable item; a refused tap that landed on its key all the same would add to
    // it.
    EXPECT_EQ(scene->property("taps").toInt(), 2);
}

TEST_F(DriverTest, TypesAndDrags)
{
    load(R"(Item {
        TextInput { objectName: "field"; width: 300; height: 50; text: "old" }
        Rectangle { objectName: "box"; y: 100; width: 100; height: 100; DragHandler { target: parent } }
    })");
    type("field", "Zoë 🎉");
    EXPECT_EQ(driver.text("field"), "Zoë 🎉");
    drag("box", {0, 500});
    // It starts at 100 and is dragged by 500, give or take 60.
    EXPECT_NEAR(driver.rect("box").y(), 600, 60);
}
