#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Reachability.h"
#include "platform/engine/SceneManager.h"
#include "support/Driver.h"
#include "support/Testing.h"

#include <QTemporaryDir>

struct FakeReachability : Reachability
{
    bool reachable = true;
    bool isReachable() const override { return reachable; }
};

/// The real engine and a real window, on a clock that moves only when the test says so.
class SceneTest : public testing::Test
{
protected:
    SceneTest();
    /// Unloads the scenes while the fakes of a derived fixture still exist.
    void TearDown() override;

    /// Loads QML text as the scene "Main", and starts its components. `import QtQuick` is put before it.
    QQuickItem *load(const QString &qml);

    void frames(int count = 1);
    void advance(double seconds);
    /// Runs frames until the condition holds. False when it still does not after so many seconds of the clock.
    [[nodiscard]] bool advanceUntil(const std::function<bool()> &condition, double seconds = 60);

    /// These fail the test when a player could not have done it.
    void tap(const QString &name);
    void type(const QString &name, const QString &text);
    void drag(const QString &name, QPointF by, double seconds = 0.3);

    /// Saves the window as ZIB_SHOTS/name.png, when that variable is set.
    void shot(const QString &name);

    QTemporaryDir profile;
    Application application;
    Engine engine;
    KeyValueStore store{profile.path()};
    FakeReachability network;
    Window window;
    SceneManager scenes{window.canvas()};
    Driver driver{window, [this] { frames(); }};
    /// An owner for the test's own callbacks and listeners.
    QObject owner;
};
