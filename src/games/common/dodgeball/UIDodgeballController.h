#pragma once

#include "games/common/flow/GameFlow.h"
#include "games/common/grids/GamePlayerLayouts.h"

/// Dodge Ball: everybody throws at everybody, with no points and no end.
/// A ball exists only on its target's device, and the others see it in that player's video.
class UIDodgeballController : public GameFlow, public Published<UIDodgeballController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(DodgeballPlayerLayouts, layouts)
    /// Those who came after the start. Their devices, which got no start, drop every ball, so nobody throws at them.
    ZIB_PROPERTY(QStringList, newcomers, setNewcomers)

public:
    explicit UIDodgeballController(QObject *parent = nullptr);

    void sendEventFireBall(const QString &targetUid, const QString &origin);
    /// There is nothing to load, so it only reports again.
    void loadContent() { send("loadedGame"); }

private:
    void start() override;
    void sendEventReady() override;
    void startGame(const Json &message) override;
    void onUserJoined(const QString &uid) override;
    void onUserOffline(const QString &uid) override;
    void setGameStateEventGameClosed() override;
    void onCloseGame(const QString &name) override;
    void stopForLeaving() override {}

    void _onFireBall(const Json &message);
};
