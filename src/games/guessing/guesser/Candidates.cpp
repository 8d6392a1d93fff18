/*
 * Keeps the list of players who can be picked and signals each change to it. Entries come from the
 * profile a player sends, but each also holds the room's own user id, by which remove tells a
 * rejoin from a departure.
 */
#include "games/guessing/guesser/Candidates.h"

#include "core/config/Globals.h"
#include "core/net/Parser.h"
#include "games/common/hub/GameMessage.h"
#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"

Json Candidates::ownProfile()
{
    const auto &user = Globals::user;
    return {{"fullName", user.name}, {"username", user.username}, {"profileImage", user.urlPhoto}};
}

QVariantList Candidates::rows() const
{
    QVariantList rows;
    for (const auto &[uid, userId, name, username, image] : _listed)
        rows.append(QVariantMap{{"uid", uid}, {"name", name}, {"username", username}, {"profileImage", image}});
    return rows;
}

std::optional<QString> Candidates::nameOf(const QString &uid) const
{
    const auto candidate = std::ranges::find(_listed, uid, &Candidate::uid);
    return candidate == _listed.end() ? std::nullopt : std::optional(candidate->name);
}

bool Candidates::add(const QString &uid, const Json &profile)
{
    const QString name = GameMessage::shortened(Parser::getString(profile, "fullName"));
    const QString username = GameMessage::shortened(Parser::getString(profile, "username"));
    // Usernames are compared in their shortened form, as they are stored. A match on either
    // username or uid is enough, so a repeated introduction changes nothing.
    const auto isSame = [&](const Candidate &listed) { return listed.username == username || listed.uid == uid; };
    if (!GamesController::players().contains(uid) || std::ranges::any_of(_listed, isSame))
        return false;

    // This is empty if the room has no user id for the uid, and remove then erases the entry
    // without looking for a successor.
    const QString userId = QuilloRoom::instance()->userIdsByUid().value(uid);
    _listed.append({uid, userId, name, username, Parser::getString(profile, "profileImage")});
    Q_EMIT rowsChanged();
    return true;
}

bool Candidates::remove(const QString &uid)
{
    const auto gone = std::ranges::find(_listed, uid, &Candidate::uid);
    if (gone == _listed.end())
        return false;
    // The player joined anew, as after a crash, and the room has given the new uid their name now that the old one
    // has gone: they stay where they were on the list.
    const QString successor = QuilloRoom::instance()->userIdsByUid().key(gone->userId);
    // If u1 leaves while u2 is in the room under the same user id, the entry's uid changes from u1
    // to u2 in place.
    if (!gone->userId.isEmpty() && GamesController::players().contains(successor))
        gone->uid = successor;
    else
        _listed.erase(gone);
    Q_EMIT rowsChanged();
    return true;
}
