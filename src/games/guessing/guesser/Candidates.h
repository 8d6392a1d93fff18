#pragma once

#include "platform/base/Json.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The players who can be picked as the guesser, in the order of their arrival.
class Candidates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game has it.")

    /// {uid, name, username, profileImage}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    using QObject::QObject;

    /// The keys by which this device's player asks to be listed.
    static Json ownProfile();

    QVariantList rows() const;
    bool isEmpty() const { return _listed.isEmpty(); }
    std::optional<QString> nameOf(const QString &uid) const;

    /// False, and nothing is added, for a player who is not in the room or whose account is listed already.
    bool add(const QString &uid, const Json &profile);
    /// False when the player was not listed. One who has joined anew under the same account stays, under the new uid.
    bool remove(const QString &uid);

Q_SIGNALS:
    void rowsChanged();

private:
    struct Candidate
    {
        QString uid;
        QString userId; ///< As the room knows it: a player's word on their own username is only their word.
        QString name;
        QString username;
        QString profileImage;
    };

    QList<Candidate> _listed;
};
