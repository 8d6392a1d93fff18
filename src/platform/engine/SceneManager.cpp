#include "platform/engine/SceneManager.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Heap.h"
#include "platform/engine/PictureProvider.h"

#include <QDirIterator>

namespace {

constexpr auto modules = ":/qt/qml";

QUrl findScene(const QString &name)
{
    QDirIterator files(modules, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (const QString path = files.next(); files.fileName() == name + "Scene.qml")
            return {"qrc" + path};
    }
    return {};
}

} // namespace

SceneManager::SceneManager(QQuickItem *canvas)
    : _canvas(canvas)
{
    // The program holds its QML compiled, so Qt 6.4 never takes a compiled file of an older build from its disk cache
    // (it did, after an update, and crashed on their aliases).
    _qml.addImportPath(modules);
    _qml.addImageProvider(PictureProvider::name, new PictureProvider);
    connect(Engine::instance(), &Engine::frameStarted, this, &SceneManager::_loadRequested);
}

SceneManager::~SceneManager()
{
    unloadAll();
    // No event loop may be left to delete them, and they must not outlive the QML engine.
    qDeleteAll(findChildren<QQuickItem *>(Qt::FindDirectChildrenOnly));
}

void SceneManager::prepare(const QString &name)
{
    // A scene created from the same file later waits for this reading instead of starting its own.
    _prepared = std::make_unique<QQmlComponent>(&_qml);
    _prepared->loadUrl(findScene(name), QQmlComponent::Asynchronous);
}

void SceneManager::load(const QString &name)
{
    _requests = {{name, false}};
}

void SceneManager::loadOnTop(const QString &name)
{
    if (!contains(name))
        _requests.append({name, true});
}

void SceneManager::unload(const QString &name)
{
    _requests.removeIf([&](const Request &request) { return request.name == name; });

    QQuickItem *scene = root(name);
    if (!scene)
        return;
    _scenes.removeIf([scene](const Scene &other) { return other.root == scene; });

    const auto found = scene->findChildren<Component *>();
    for (Component *component : QList<QPointer<Component>>(found.begin(), found.end())) {
        if (component)
            component->_retire();
    }
    scene->setVisible(false);
    scene->deleteLater();
    // Queued, so that the scene's children have gone too.
    connect(scene, &QObject::destroyed, this, &SceneManager::_freeUnused, Qt::QueuedConnection);
}

void SceneManager::unloadAll()
{
    _requests.clear();
    _unloadScenes();
}

bool SceneManager::contains(const QString &name) const
{
    return root(name) || std::ranges::find(_requests, name, &Request::name) != _requests.end();
}

QQuickItem *SceneManager::root(const QString &name) const
{
    const auto scene = std::ranges::find(_scenes, name, &Scene::name);
    return scene == _scenes.end() ? nullptr : scene->root;
}

QQuickItem *SceneManager::create(const QString &name, QQmlComponent &source)
{
    QQuickItem *layer = !_scenes.isEmpty() && SceneLayer::instance() ? SceneLayer::instance() : _canvas;
    std::unique_ptr<QObject> object(source.createWithInitialProperties({
        {"parent", QVariant::fromValue(layer)},
        {"width", _canvas->width()},
        {"height", _canvas->height()},
    }));
    if (!qobject_cast<QQuickItem *>(object.get())) {
        qWarning().noquote() << "[SceneManager] cannot load" << name << source.errorString();
        return nullptr;
    }

    auto *scene = static_cast<QQuickItem *>(object.release());
    scene->setParent(this);
    _scenes.append({name, scene});
    Engine::instance()->startComponents();
    Q_EMIT loaded(name);
    return scene;
}

void SceneManager::_loadRequested()
{
    // What a starting scene asks for waits for the frame after.
    for (auto count = _requests.size(); count > 0 && !_requests.isEmpty(); --count) {
        const Request request = _requests.takeFirst();
        if (!request.isOnTop)
            _unloadScenes();
        QQmlComponent source(&_qml, findScene(request.name));
        _prepared.reset();
        create(request.name, source);
    }
}

void SceneManager::_freeUnused()
{
    _qml.collectGarbage();
    _qml.trimComponentCache();
    Heap::trim();
}

void SceneManager::_unloadScenes()
{
    while (!_scenes.isEmpty())
        unload(QString(_scenes.last().name));
}
