/*
 * Drives a gallery of controls by tap, drag and key, and checks what shows, what can be tapped and
 * where the keyboard focus is. Each test starts from a freshly loaded gallery. Sheets and dialogs
 * must block what lies below them and, on closing, return the focus to the item that had it
 * before. The waits let animations finish before the result is read.
 */
#include "support/SceneTest.h"

#include <QDir>

namespace {

class Controls : public SceneTest
{
protected:
    void SetUp() override
    {
        QFile file(sourcePath("tests/ui/Gallery.qml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        gallery = load(file.readAll());
        ASSERT_TRUE(gallery);
        // The gallery gets the name of every icon in the resources, so a new icon appears in it
        // without a change here.
        gallery->setProperty("icons", QDir(":/zib/icons").entryList().replaceInStrings(".svg", ""));
        frames();
    }

    QQuickItem *gallery = nullptr;
};

TEST_F(Controls, AFormWorksFromTheKeyboard)
{
    type("email", "ana");
    advance(1);
    EXPECT_EQ(driver.text("email/warning"), "That is not an e-mail address");
    EXPECT_FALSE(driver.canTap("next"));
    shot("controls-warning");

    // The tab leaves the field and the newline presses the control that then has the focus, which
    // makes the single tap counted below.
    type("email", "ana@example.com\t\n");
    advance(1);
    EXPECT_FALSE(driver.shows("email/warning"));
    EXPECT_EQ(gallery->property("taps"), 1);
    shot("controls");
}

TEST_F(Controls, ASheetCoversTheScreenUntilItIsPulledDown)
{
    tap("openSheet");
    advance(1);
    EXPECT_FALSE(driver.canTap("email"));
    type("search", "ana");
    shot("controls-sheet");
    tap("search/clear");
    EXPECT_EQ(driver.find("search")->property("text"), "");

    // A pull of 60 is too short and the sheet springs back; 300 closes it.
    drag("sheet/handle", {0, 60});
    advance(1);
    EXPECT_TRUE(driver.shows("sheet"));
    drag("sheet/handle", {0, 300});
    advance(1);
    EXPECT_FALSE(driver.shows("sheet"));
    EXPECT_TRUE(ok(driver.canTap("email")));
}

TEST_F(Controls, TabStaysInTheTopmostSheetOrDialogWhichThenGivesTheKeyboardBack)
{
    const auto afterPressing = [this](const QString &key) {
        EXPECT_TRUE(ok(driver.press(key)));
        advance(0.5);
        return window.activeFocusItem();
    };

    // The focus goes to the field first, so that there is something to return to. The same is done
    // with the search field before the dialog opens.
    tap("email");
    tap("openSheet");
    advance(1);
    const QQuickItem *sheet = driver.find("sheet");
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(sheet->isAncestorOf(afterPressing("Tab"))) << i;

    tap("search");
    gallery->findChild<QQuickItem *>("dialog")->setVisible(true);
    EXPECT_EQ(afterPressing("Tab")->objectName(), "leave");
    EXPECT_EQ(afterPressing("Tab")->objectName(), "stay");
    // The dialog has two stops, so the third Tab comes round to the first. Going backwards from
    // there wraps to the other end.
    EXPECT_EQ(afterPressing("Tab")->objectName(), "leave");
    EXPECT_EQ(afterPressing("Shift+Backtab")->objectName(), "stay");

    // One Escape closes one layer: first the dialog, back to the search field, then the sheet,
    // back to the e-mail field.
    EXPECT_EQ(afterPressing("Escape")->objectName(), "search");
    EXPECT_EQ(afterPressing("Escape")->objectName(), "email");
}

TEST_F(Controls, ASheetMadeWhenFirstOpenedSlidesInAndHasTheKeyboard)
{
    tap("email");
    gallery->setProperty("isLateSheetOpen", true);
    frames();
    const QQuickItem *sheet = driver.find("lateSheet");
    ASSERT_TRUE(sheet);
    // Still on its way after the first frames. A sheet that appeared in its final place would have
    // a progress of 1 here.
    EXPECT_LT(sheet->property("progress").toDouble(), 1);
    advance(1);
    EXPECT_EQ(sheet->property("progress").toDouble(), 1);
    EXPECT_FALSE(driver.canTap("email"));

    EXPECT_TRUE(ok(driver.press("Escape")));
    advance(1);
    EXPECT_FALSE(driver.shows("lateSheet"));
    EXPECT_EQ(window.activeFocusItem()->objectName(), "email");
}

TEST_F(Controls, ADialogBlocksUntilEscapeAndAToastLeavesByItself)
{
    // Tapped before the dialog opens, as nothing below a dialog can be tapped. The toast is still
    // there a second later and gone after three more, without being touched.
    tap("share");
    tap("openDialog");
    advance(1);
    EXPECT_TRUE(driver.shows("toast"));
    EXPECT_FALSE(driver.canTap("email"));
    shot("controls-dialog");

    EXPECT_TRUE(ok(driver.press("Escape")));
    advance(3);
    EXPECT_FALSE(driver.shows("dialog"));
    EXPECT_FALSE(driver.shows("toast"));
}

} // namespace
