#pragma once

#include "platform/engine/Properties.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// What there is to show of one player. Any number of PlayerVideo items can show it at once.
class PlayerTile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room makes the tiles.")
    /// Null until the first picture has come.
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)
    ZIB_PROPERTY(bool, micMuted, setMicMuted, false)
    /// Only the own tile can know.
    ZIB_PROPERTY(bool, isCameraMissing, setIsCameraMissing, false)
    /// While not empty, the tile offers to add this user as a friend.
    ZIB_PROPERTY(QString, addFriendUserId, setAddFriendUserId)

public:
    using QObject::QObject;

    const QImage &frame() const { return _frame; }
    void setFrame(const QImage &frame)
    {
        _frame = frame;
        Q_EMIT frameChanged();
    }

Q_SIGNALS:
    void frameChanged();

private:
    QImage _frame;
};
