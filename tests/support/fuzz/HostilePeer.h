#pragma once

#include "support/Driver.h"
#include "support/fuzz/Fuzzer.h"

#include <QStringList>

/// Makes up messages that are nearly right: real states and keys with wrong values, from anybody, in any order.
///
/// It takes its words from the source code and its forms from what it overhears, so it needs no teaching for a new
/// game.
class HostilePeer
{
public:
    /// Reads the sources in these folders of the repository.
    explicit HostilePeer(const QStringList &folders);

    void overhear(const Json &message);
    /// `names` are the ids that mean something just now, such as the uids of the room.
    Json message(const QStringList &names);
    /// The player is no help either: taps any control that shows, but for those spared.
    void tapAnything(Driver &driver, const QStringList &spared = {});

    Fuzzer dice;

private:
    Json _value(const QString &reader, const QStringList &names);

    QStringList _states;
    QList<std::pair<QString, QString>> _keys; ///< Each with the kind of value that its reader expects.
    QMap<QString, Json> _overheard; ///< The newest of each state.
};
