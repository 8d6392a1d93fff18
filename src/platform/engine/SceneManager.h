#pragma once

#include "platform/engine/Published.h"

#include <QQmlEngine>
#include <QQuickItem>

/// The place in the main scene where scenes loaded on top appear, so that a toolbar can stay above them.
class SceneLayer : public QQuickItem, public Published<SceneLayer>
{
    Q_OBJECT
    QML_ELEMENT
};

/// Loads and unloads scenes by name. The scene "Draw" is the file DrawScene.qml, in whichever module has it.
class SceneManager : public QObject, public Published<SceneManager>
{
    Q_OBJECT

public:
    explicit SceneManager(QQuickItem *canvas);
    ~SceneManager() override;

    /// Starts reading a scene's QML in the background, for a load() to come.
    void prepare(const QString &name);
    /// With the next frame, replaces all scenes by this one.
    void load(const QString &name);
    /// With the next frame, adds a scene on top of the others. One that is already there is not loaded again.
    void loadOnTop(const QString &name);

    /// The scene's components end at once, and its objects are deleted later: a scene may unload itself.
    void unload(const QString &name);
    void unloadAll();

    /// Whether the scene is loaded, or will be with the next frame.
    bool contains(const QString &name) const;
    /// Null until the scene is loaded.
    QQuickItem *root(const QString &name) const;

    /// Loads a scene at once. Null, with a warning, when it has errors.
    QQuickItem *create(const QString &name, QQmlComponent &source);

    QQmlEngine *qmlEngine() { return &_qml; }

Q_SIGNALS:
    void loaded(const QString &name);

private:
    struct Scene
    {
        QString name;
        QQuickItem *root;
    };
    struct Request
    {
        QString name;
        bool isOnTop;
    };

    void _loadRequested();
    void _freeUnused();
    void _unloadScenes();

    QQmlEngine _qml;
    QQuickItem *_canvas;
    QList<Scene> _scenes;
    QList<Request> _requests;
    std::unique_ptr<QQmlComponent> _prepared;
};
