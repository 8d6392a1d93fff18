#pragma once

#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"
#include "room/toolbar/AudioController.h"

/// The room's controllers, for the QML of any scene: `CurrentRoom.room.namesByUid[uid]`.
class CurrentRoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QuilloRoom *room READ room CONSTANT)
    Q_PROPERTY(PlayerLayoutsController *layouts READ layouts CONSTANT)
    Q_PROPERTY(AudioController *audio READ audio CONSTANT)
    /// Stands in for a player who is not there: it has no picture and no signs.
    Q_PROPERTY(PlayerTile *emptyTile MEMBER _emptyTile CONSTANT)

public:
    QuilloRoom *room() const { return QuilloRoom::instance(); }
    PlayerLayoutsController *layouts() const { return PlayerLayoutsController::instance(); }
    AudioController *audio() const { return AudioController::instance(); }

private:
    PlayerTile *_emptyTile = new PlayerTile(this);
};
