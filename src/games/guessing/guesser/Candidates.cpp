#include "games/guessing/guesser/Candidates.h"

#include "core/config/Globals.h"
#include "core/net/Parser.h"
#include "games/common/hub/GameMessage.h"
#include "games/common/hub/GamesController.h"

Json Candidates::ownProfile()
{
    const auto &user = Globals::user;
    return {{"fullName", user.name}, {"username", user.username}, {"profileImage", user.urlPhoto}};
}

QVariantList Candidates::rows() const
{
    QVariantList rows;
    for (const auto &[uid, name, username, image] : _listed)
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
    const auto isSame = [&](const Candidate &listed) { return listed.username == username || listed.uid == uid; };
    if (!GamesController::players().contains(uid) || std::ranges::any_of(_listed, isSame))
        return false;

    _listed.append({uid, name, username, Parser::getString(profile, "profileImage")});
    Q_EMIT rowsChanged();
    return true;
}

bool Candidates::remove(const QString &uid)
{
    if (_listed.removeIf([&](const Candidate &listed) { return listed.uid == uid; }) == 0)
        return false;
    Q_EMIT rowsChanged();
    return true;
}
