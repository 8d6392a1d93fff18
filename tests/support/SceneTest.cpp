/*
 * Steps a real engine and window by hand, so that a test decides when time passes. The constructor
 * sets up the profile folder and waits until the window is active; load() swaps in a scene, and
 * frames() alternates event delivery with engine steps. advance() and advanceUntil() are built on
 * frames(), and the driver gets it as a callback.
 */
#include "support/SceneTest.h"

#include <QQmlComponent>
#include <QTest>

namespace {

void deliverEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() objects alone, so their deletion has to be sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int toFrames(double seconds)
{
    return qCeil(Clock::fromSeconds(seconds) / std::chrono::duration<double>(Clock::frame) - 1e-6);
}

} // namespace

SceneTest::SceneTest()
{
    application.version = "1.0.0";
    application.persistentDataPath = profile.path();
    window.resize(Window::canvasSize * 0.6);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void SceneTest::TearDown()
{
    scenes.unloadAll();
    deliverEvents();
}

QQuickItem *SceneTest::load(const QString &qml)
{
    scenes.unloadAll();
    deliverEvents();
    QQmlComponent source(scenes.qmlEngine());
    source.setData("import QtQuick\n" + qml.toUtf8(), QUrl("qrc:/TestScene.qml"));
    return scenes.create("Main", source);
}

void SceneTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        deliverEvents();
        engine.step();
    }
    deliverEvents();
}

void SceneTest::advance(double seconds)
{
    frames(toFrames(seconds));
}

// The condition is tested before the first frame and once more after the last, so 0 seconds means
// one test and no frame.
bool SceneTest::advanceUntil(const std::function<bool()> &condition, double seconds)
{
    for (int left = toFrames(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        frames();
    }
    return true;
}

void SceneTest::tap(const QString &name)
{
    EXPECT_TRUE(ok(driver.tap(name)));
}

void SceneTest::type(const QString &name, const QString &text)
{
    EXPECT_TRUE(ok(driver.type(name, text)));
}

void SceneTest::drag(const QString &name, QPointF by, double seconds)
{
    EXPECT_TRUE(ok(driver.drag(name, by, seconds)));
}

void SceneTest::shot(const QString &name)
{
    if (const QString file = shotPath(name); !file.isEmpty()) {
        EXPECT_TRUE(ok(driver.shot(file)));
    }
}
