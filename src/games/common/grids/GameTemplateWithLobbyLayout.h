#pragma once

#include "games/common/flow/RoundGame.h"
#include "games/common/grids/GamePlayerLayouts.h"

/// A game of rounds that leaves the players' tiles where the room has them, and lays its grid over them.
/// It has no rules of its own: it is what a new game starts from.
class GameTemplateWithLobbyLayout : public RoundGame, public Published<GameTemplateWithLobbyLayout>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(GamePlayerLayouts, layouts)

public:
    explicit GameTemplateWithLobbyLayout(QObject *parent = nullptr);

protected:
    GameTemplateWithLobbyLayout(Rules rules, QObject *parent);

    bool startSinglePlayer() override;
    void startGame(const Json &message) override;
    void onUserJoined(const QString &uid) override;
    void onUserOffline(const QString &uid) override;
    void onCloseGame(const QString &name) override;
    void stopForLeaving() override { resetToReady(); }

private:
    Task _startingGame();
    void _layOutAgain();
};
