/*
 * Tests the colour looks of the room, first as a plain table applied to an image and then through
 * the running app. The app tests start with a second player in the room and the filters' bar open,
 * tap the looks, and judge them by the frame that goes out to the channel. The last test follows
 * the title and the corner buttons, which hide while the bar is open.
 */
#include "games/common/hub/UIGameInstructionsController.h"
#include "lobby/shell/UILobbyController.h"
#include "room/filters/ColorGrading.h"
#include "room/filters/UILutController.h"
#include "support/app/AppTest.h"

namespace {

// These are also the names of the buttons, in their order along the bar. The scrolling in the test
// of the buttons relies on that order.
const QStringList looks{"vibrant",       "inverted",    "blue",        "red",   "orange",     "gamebob",
                        "blackAndWhite", "blockbuster", "robotAction", "stock", "underwater", "vintage"};

// Gives the largest difference in one channel and ignores alpha: (10, 20, 30) and (12, 15, 30) are
// 5 apart.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class Filters : public AppTest
{
protected:
    void SetUp() override
    {
        launch();
        UILobbyController::instance()->HideFriendsList();
        addPlayer("2");
        advance(1);
        tap("lutButton");
        advance(0.5);
    }

    /// What the others get of the wall and the cheek.
    std::array<QRgb, 2> sent()
    {
        // A look chosen just before needs these frames to reach the picture that is sent.
        frames(2);
        return {channel.lastFrame.pixel(5, 5), channel.lastFrame.pixel(200, 500)};
    }
};

} // namespace

TEST(ColorGrading, GivesEveryColourWhatItsTableSays)
{
    QImage colours(4096, 1, QImage::Format_RGB32);
    // The three hexadecimal digits of x choose red, green and blue in steps of 17, so 4096 pixels
    // cover 16 levels of each. For x = 291, or 0x123, red is 51, green 34 and blue 17.
    for (int x = 0; x < colours.width(); ++x)
        colours.setPixel(x, 0, qRgb(x % 16 * 17, x / 16 % 16 * 17, x / 256 * 17));
    const ColorGrading grading(LookupTable::named("inverted").value());
    // The copy shares its pixels with the original, so grading it must also leave the original
    // alone, which the loop below compares against.
    QImage graded = colours;
    grading(graded);

    // Flipping the bits of a channel gives 255 minus its value, which is the inverted colour. Up
    // to 4 levels of difference are allowed.
    for (int x = 0; x < colours.width(); ++x)
        ASSERT_LE(distance(graded.pixel(x, 0), ~colours.pixel(x, 0)), 4) << x;
    // An image that is nobody else's is graded where it lies, to the same colours.
    QImage own = colours.copy();
    // constBits() does not detach the image, so the pointer can be compared after the grading.
    const uchar *pixels = own.constBits();
    grading(own);
    EXPECT_EQ(own.constBits(), pixels);
    EXPECT_EQ(own, graded);
}

TEST_F(Filters, EachButtonSendsALookOfItsOwnToTheOthers)
{
    shot("filters-bar");
    // The list starts with the unfiltered picture, so a look that changes nothing fails as well.
    QList seen{sent()};
    for (const QString &look : looks) {
        tap(look);
        EXPECT_TRUE(driver.shows(look + "/lutSelector"));
        const auto now = sent();
        for (const auto &other : seen)
            EXPECT_GT(std::max(distance(now[0], other[0]), distance(now[1], other[1])), 15) << look;
        seen += now;
        if (const QString path = shotPath("look-" + look); !path.isEmpty())
            channel.lastFrame.save(path);

        // A button more than 250 from the left end of the bar is dragged to about 100, which
        // brings the next ones into reach. At an offset of 300 the drag is -200.
        if (const double offset = driver.rect(look).x() - driver.rect("looks").x(); offset > 250) {
            drag("looks", {-offset + 100, 0}, 2);
            advance(1);
        }
    }
    shot("filters-bar-end");
}

TEST_F(Filters, ALookOutlastsTheBarUntilItIsCleared)
{
    const auto plain = sent();
    tap("inverted");
    const auto inverted = sent();
    // Spelt with a capital, unlike the entry in the list of looks, this name leaves the inverted
    // look in place.
    UILutController::instance()->onTapLUT("Vintage");
    EXPECT_EQ(sent(), inverted);

    tap("closeLutBar");
    // The bar slides out: it is still there after 0.2 seconds and gone after 0.4.
    advance(0.2);
    EXPECT_TRUE(UILutController::instance()->lutBar->isVisible());
    advance(0.2);
    EXPECT_FALSE(UILutController::instance()->lutBar->isVisible());
    EXPECT_EQ(sent(), inverted);

    // Opened again while it slides out, it stays.
    for (const bool isShow : {true, false, true})
        UILutController::instance()->enableLUTBar(isShow);
    advance(1);
    tap("clear");
    EXPECT_EQ(sent(), plain);
}

TEST_F(Filters, TheTitleAndTheCornerButtonGiveWayAndComeBackAsTheyAreByThen)
{
    EXPECT_FALSE(driver.shows("profileButton"));
    // The title changes while it is hidden, and must come back with the new text.
    room()->updateRoomTitleText("Kitchen");
    EXPECT_FALSE(driver.shows("roomTitleText"));
    tapAndSettle("closeLutBar");
    EXPECT_EQ(driver.text("roomTitleText"), "Kitchen");
    EXPECT_TRUE(driver.shows("profileButton"));

    tapAndSettle("lutButton");
    // The button is enabled while the bar hides it, so it may appear only once the bar and the
    // games list are both gone. It then has the corner in place of the profile button.
    UIGameInstructionsController::instance()->enableInstructionsButton(true);
    EXPECT_FALSE(driver.shows("instructionsButton"));
    tapAndSettle("gamesListButton");
    UILobbyController::instance()->HideGamesList();
    advance(1);
    EXPECT_TRUE(driver.shows("lutButton"));
    EXPECT_TRUE(driver.shows("instructionsButton"));
    EXPECT_FALSE(driver.shows("profileButton"));
}
