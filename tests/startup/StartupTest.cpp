/*
 * Brings the start-up screens to a chosen page by loading them, waiting out the splash and setting
 * the state, then letting time pass so that a slide has ended before the test looks.
 */
#include "startup/StartupTest.h"

void StartupTest::launch()
{
    ASSERT_TRUE(load("import Zib.Startup\nStartupScreens {}"));
}

void StartupTest::passSplash()
{
    // The circle has to appear first, since waiting only for its absence could succeed before it
    // had shown.
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("circleTransition"); }, 2));
    ASSERT_TRUE(advanceUntil([this] { return !driver.shows("circleTransition"); }, 2));
}

void StartupTest::open(UIState uiState)
{
    QuilloAuth::setIsTriplePanelShown(true);
    launch();
    passSplash();
    auth().setUIState(uiState);
    settle();
}

void StartupTest::tapAndSettle(const QString &name)
{
    tap(name);
    settle();
}

void StartupTest::typeAndSettle(const QString &name, const QString &text)
{
    type(name, text);
    settle();
}
