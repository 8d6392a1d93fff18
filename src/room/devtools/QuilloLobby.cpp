#include "room/devtools/QuilloLobby.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/phone/Permissions.h"

void QuilloLobby::start()
{
    setParent(SceneManager::instance());
    connect(SceneManager::instance(), &SceneManager::loaded, this, &QuilloLobby::OnLevelFinishedLoading);
    // Quitting is the room's own business.
    Application::instance()->onPause.addListener(this, [this](bool paused) {
        if (app)
            app->EnableVideo(paused);
    });
}

void QuilloLobby::update()
{
    // Not before the tap on Join: on a desktop, to ask is to be allowed.
    if (app)
        CheckPermissions();
}

void QuilloLobby::CheckPermissions()
{
    for (const Permission permission : {Permission::Microphone, Permission::Camera}) {
        if (!Permissions::instance()->isGranted(permission))
            Permissions::instance()->request(permission);
    }
}

void QuilloLobby::onJoinButtonClicked()
{
    if (channelName().isEmpty())
        return;
    CheckPermissions();
    if (app)
        app->join(channelName());
    else
        SceneManager::instance()->load(ChatRoomSceneName);
}

void QuilloLobby::OnLevelFinishedLoading(const QString &scene)
{
    if (scene != ChatRoomSceneName)
        return;
    app = QuilloRoom::instance();
    app->loadSplash();
    app->loadEngine();
    app->joinSelfieCam();
    app->join(channelName());
}

void QuilloLobby::onLeaveButtonClicked()
{
    if (app) {
        app->leaveChannel(false);
        app->unloadEngine();
        app = nullptr;
        // At once, since the room must not run on without its hosts.
        SceneManager::instance()->unload(ChatRoomSceneName);
        SceneManager::instance()->load(ChatLobbySceneName);
    }
    deleteLater();
}
