#pragma once

#include "platform/engine/Properties.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The points of a game's players, and what their slots show of them. Every device keeps its own.
class Scoreboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game has it.")

    /// Uid to points.
    Q_PROPERTY(QVariantMap totals READ totals NOTIFY totalsChanged)
    /// The uids whose points are on show.
    ZIB_PROPERTY(QStringList, badges, showBadges)
    /// The uids that wear the winner's ribbon.
    ZIB_PROPERTY(QStringList, winners, showWinners)
    ZIB_PROPERTY(bool, isTied, setIsTied)
    /// The game is over, and nobody scored.
    ZIB_PROPERTY(bool, hasNoWinner, setHasNoWinner)

public:
    using QObject::QObject;

    QVariantMap totals() const;
    int of(const QString &uid) const;
    /// All who have the most points, in the order they entered. Nobody, when nobody has scored.
    QStringList leaders() const;

    /// Enters the player with no points, or takes them back to none.
    void enter(const QString &uid);
    void remove(const QString &uid);
    /// Does nothing for a uid that has not entered.
    void add(const QString &uid, int amount);

Q_SIGNALS:
    void totalsChanged();
    void scored(const QString &uid, int amount);

private:
    struct Entry
    {
        QString uid;
        int points = 0;
    };

    QList<Entry> _entries;
};
