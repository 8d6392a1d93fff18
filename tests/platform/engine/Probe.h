#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"

#include <QQuickItem>

/// Writes down all that the engine does to it. It unloads its own scene when a link is opened.
class Probe : public Component, public Published<Probe>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(QQuickItem, label)
    ZIB_PROPERTY(QString, title, setTitle, "new")

public:
    static inline QStringList calls;

private:
    void start() override
    {
        calls << "start";
        setTitle("started");
        _ticking();
        after(1, [] { calls << "delayed"; });
        Application::instance()->onLink.addListener(this, [] { SceneManager::instance()->unload("Probe"); });
        Application::instance()->onLink.addListener(this, [] { calls << "heard"; });
    }

    void onDestroy() override { calls << "destroy " + label->objectName(); }

    Task _ticking()
    {
        co_await seconds(1);
        calls << "task";
    }
};
