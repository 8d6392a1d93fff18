#pragma once

#include "platform/engine/Component.h"
#include "room/QuilloRoom.h"
#include "room/devtools/DemoHosts.h"

/// `zib --demo-lobby`: joins a video channel by its typed name, with no account. It outlives its scene, until the
/// channel is left.
class QuilloLobby : public Component, public Published<QuilloLobby>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QString, channelName, setChannelName)

public:
    static inline const QString ChatLobbySceneName = "QuilloLobby";
    static inline const QString ChatRoomSceneName = "QuilloRoom";

    using Component::Component;

    void onJoinButtonClicked();
    void onLeaveButtonClicked();

protected:
    void start() override;
    void update() override;

private:
    void CheckPermissions();
    void OnLevelFinishedLoading(const QString &scene);

    DemoHosts _hosts;
    QPointer<QuilloRoom> app;
};
