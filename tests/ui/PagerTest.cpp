/*
 * Tests the pager through drags, direct calls and its linked buttons and dots. Every test builds
 * its own scene with make(), whose argument is QML put inside the pager, so the settings hold from
 * the start. Screens are counted from 0, and the position is a fraction while the pages move.
 */
#include "ui/pager/Pager.h"

#include "support/SceneTest.h"

#include <QSignalSpy>

namespace {

class PagerTest : public SceneTest
{
protected:
    /// Four pages, each filled by a button that counts its taps.
    void make(const QString &settings = {})
    {
        root = load(QString(R"(
            import Zib.Ui
            Item {
                id: root
                property int taps: 0
                component Page: MouseArea { }
                Pager {
                    objectName: "pager"
                    anchors.fill: parent
                    tweenTime: 0.25
                    %1
                    Page { onClicked: ++root.taps } Page { objectName: "second" } Page {} Page {}
                }
                PageDots { id: dots; objectName: "dots"; x: 300; y: 1200 }
                TextButton { id: previous; objectName: "previous"; text: "<" }
                TextButton { id: next; objectName: "next"; x: 600; text: ">" }
            })")
                        .arg(settings));
        pager = root->findChild<Pager *>();
    }

    // Null until make() runs. Each call points both at the new scene, so nothing taken from the
    // one before may be used after it.
    QQuickItem *root = nullptr;
    Pager *pager = nullptr;
};

TEST_F(PagerTest, OnlyAQuickLongDragAlongItsAxisTurnsThePage)
{
    struct Case
    {
        const char *settings;
        QPointF by;
        double seconds;
        int page;
    };
    // Sixty units in 0.3 seconds turn the page, 40 are too few, and 400 in 0.7 seconds are too
    // slow. A drag that goes mainly across the axis does nothing, nor does one back from the first
    // page. Vertically, a drag downwards goes forward. Skipping moves by two but stops at the last
    // page: from 2 it ends on 3, not 4.
    const Case cases[] = {
        {"", {-60, 0}, 0.3, 1},
        {"", {-400, 0}, 0.7, 0},
        {"", {-40, 0}, 0.3, 0},
        {"", {-80, 120}, 0.3, 0},
        {"", {200, 0}, 0.3, 0},
        {"startingScreen: 2", {60, 0}, 0.3, 1},
        {"swipeType: Pager.Vertical", {0, 60}, 0.2, 1},
        {"skipScreen: true", {-60, 0}, 0.3, 2},
        {"skipScreen: true; startingScreen: 2", {-60, 0}, 0.3, 3},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(testing::Message() << each.settings << " by " << each.by.x() << ", " << each.by.y());
        make(each.settings);
        // Read after make(), since a starting screen may be set. The spy is also new for each case
        // and must count one change if the page turned and none otherwise.
        const int before = pager->currentScreen();
        const QSignalSpy changes(pager, &Pager::screenChanged);
        drag("pager", each.by, each.seconds);
        advance(0.3);

        EXPECT_EQ(pager->position(), each.page);
        EXPECT_EQ(changes.size(), each.page != before);
        EXPECT_EQ(root->property("taps"), 0) << "a drag is no tap";
    }

    make("isInteractable: false");
    drag("pager", {-60, 0});
    EXPECT_EQ(pager->currentScreen(), 0);
}

TEST_F(PagerTest, ThePagesResistBeingPulledPastTheEnd)
{
    make();
    qreal furthest = 0;
    // Pulling before the first page makes the position negative, so the minimum is the farthest
    // point. It has to be kept on the way, as the pages spring back.
    QObject::connect(pager, &Pager::positionChanged, &owner, [&] { furthest = std::min(furthest, pager->position()); });
    drag("pager", {300, 0});
    // The drag of 300 moves the pages by only 135, at a position of about -0.175.
    EXPECT_NEAR(furthest * -770, 135, 2);
}

TEST_F(PagerTest, ASlideTakesItsTimeAndEndsExactly)
{
    make();
    const QSignalSpy ends(pager, &Pager::screenTweenEnd);
    // There is no screen 4 and none before the first, so these two calls must do nothing. Only the
    // third starts a slide, hence the single end.
    pager->GoToScreen(4);
    pager->GoToPreviousScreen();
    pager->GoToScreen(1);
    advance(0.2);
    // At 0.2 of 0.25 seconds the second page is still coming in. At 0.3 it must stand exactly at
    // the edge, with no rounding left over.
    EXPECT_GT(driver.rect("second").x(), 0);
    advance(0.1);
    EXPECT_EQ(driver.rect("second"), QRectF(0, 0, 750, 1334));
    EXPECT_EQ(ends.size(), 1);

    pager->setVisible(false);
    // A hidden pager goes to the screen at once, without a slide.
    pager->GoToScreen(3);
    EXPECT_EQ(pager->position(), 3) << "it would come back on the wrong page";
}

TEST_F(PagerTest, ItsButtonsAndDotsFollowAndSteer)
{
    make("pagination: dots; nextButton: next; previousButton: previous; disableButtonsAtEnds: true");
    const QSignalSpy changes(pager, &Pager::screenChanged);
    EXPECT_FALSE(driver.shows("previous"));
    for (int i = 0; i < 3; ++i)
        tap("next");
    EXPECT_FALSE(driver.shows("next"));
    tap("previous");
    EXPECT_EQ(driver.find("dots")->property("currentIndex"), 2);

    QMetaObject::invokeMethod(driver.find("dots"), "selected", Q_ARG(int, 0));
    EXPECT_EQ(pager->currentScreen(), 0);
    // Three taps forward, one back and one dot make five changes, each reported once.
    EXPECT_EQ(changes.size(), 5);
}

} // namespace
