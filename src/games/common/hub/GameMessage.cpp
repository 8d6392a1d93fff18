#include "games/common/hub/GameMessage.h"

#include "core/auth/AuthenticationManager.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/Parser.h"
#include "room/QuilloRoom.h"

Json GameMessage::sign(Json data, Signature signature)
{
    data["uid"] = QuilloRoom::instance()->selfuid();
    if (signature == Signature::ChannelFirst)
        data["channelId"] = QuilloRoom::instance()->channelId();
    data["userId"] = AuthenticationManager::user().userId;
    data["channelId"] = QuilloRoom::instance()->channelId();
    return data;
}

std::optional<QString> GameMessage::senderOf(const Json &message)
{
    const QString userId = Parser::getString(message, "userId");
    if (userId.isEmpty())
        return std::nullopt;
    QuilloRoom *room = QuilloRoom::instance();
    if (userId == AuthenticationManager::user().userId)
        return room->selfuid();
    // The uid that the sender claims counts as their introduction would: a message can come before that, and from a
    // player who has joined anew, as after a crash, while their old self is still in the channel.
    if (const QString claimed = Parser::getString(message, "uid"); room->uids().contains(claimed))
        room->identify(claimed, userId);
    const QString uid = room->userIdsByUid().key(userId);
    return uid.isEmpty() ? std::nullopt : std::optional(uid);
}

QString GameMessage::nameOf(const QString &sender, const Json &message, const char *key)
{
    const QString known = QuilloRoom::instance()->namesByUid().value(sender);
    return known.isEmpty() ? Parser::getString(message, key) : known;
}

void GameMessage::send(const Json &data)
{
    NetworkAPIManager::sendEvent("game", data);
}

QString GameMessage::shortened(const QString &text)
{
    return text.left(200);
}

void GameMessage::raiseLocalState(const QString &state)
{
    EventManager::instance()->eventSetGameState.raise(EventData::local({{"state", state}}));
}
