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
    const Candidate candidate{uid, name, username, Parser::getString(profile, "profileImage")};
    if (!GamesController::players().contains(uid) || std::ranges::count(_listed, uid, &Candidate::uid) > 0)
        return false;
    // The same player on a new join, as after a crash, while the room still shows the one who left: they take that
    // one's place when it goes.
    if (std::ranges::count(_listed, username, &Candidate::username) > 0) {
        _comingBack.removeIf([&](const Candidate &waiting) { return waiting.username == username; });
        _comingBack.append(candidate);
        return false;
    }

    _listed.append(candidate);
    Q_EMIT rowsChanged();
    return true;
}

bool Candidates::remove(const QString &uid)
{
    const auto isGone = [&](const Candidate &candidate) { return candidate.uid == uid; };
    _comingBack.removeIf(isGone);
    const auto gone = std::ranges::find_if(_listed, isGone);
    if (gone == _listed.end())
        return false;
    const QString username = gone->username;
    _listed.erase(gone);
    const auto back = std::ranges::find(_comingBack, username, &Candidate::username);
    if (back != _comingBack.end()) {
        if (GamesController::players().contains(back->uid))
            _listed.append(*back);
        _comingBack.erase(back);
    }
    Q_EMIT rowsChanged();
    return true;
}
