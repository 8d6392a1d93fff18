#pragma once

#include "core/records/Room.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One room of the club. It keeps the members that it was loaded with.
class RoomCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the rooms list.")
    Q_PROPERTY(QString roomId MEMBER roomId CONSTANT)
    Q_PROPERTY(QString roomName MEMBER roomName CONSTANT)
    Q_PROPERTY(QString urlPhoto MEMBER urlPhoto CONSTANT)
    Q_PROPERTY(int usersCount MEMBER usersCount CONSTANT)
    Q_PROPERTY(bool isFull READ isFull CONSTANT)

public:
    explicit RoomCell(const Room &room);

    const QString roomId;
    const QString roomName;
    const QString urlPhoto;
    const int usersCount;

    bool isFull() const;
    Q_INVOKABLE void onTapJoinRoom();
};
