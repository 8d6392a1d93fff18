#pragma once

#include "core/net/NetworkAPIManager.h"
#include "platform/engine/Component.h"

#include <QDebug>

/// For developers: put in a scene, it asks for the public rooms and for one room, and logs what the backend says.
class Test : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QString, roomId, setRoomId, "test")

protected:
    void start() override { invoke(&Test::_probe, 1); }

private:
    static void _logRoom(const Room &room) { qInfo().noquote() << "[Test] room:" << room.stringify(); }

    void _probe()
    {
        NetworkAPIManager::getRooms({},
                                    {this, [](const QList<Room> &rooms) { std::ranges::for_each(rooms, _logRoom); }});
        NetworkAPIManager::getRoom({{"roomId", roomId()}}, {this, &Test::_logRoom});
    }
};
