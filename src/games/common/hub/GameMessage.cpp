#include "games/common/hub/GameMessage.h"

#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/Parser.h"
#include "room/QuilloRoom.h"

Json GameMessage::sign(Json data, Signature signature)
{
    data["uid"] = QuilloRoom::instance()->selfuid();
    if (signature == Signature::ChannelFirst)
        data["channelId"] = Globals::channelId;
    data["userId"] = Globals::user.userId;
    data["channelId"] = Globals::channelId;
    return data;
}

std::optional<QString> GameMessage::senderOf(const Json &message)
{
    const QString userId = Parser::getString(message, "userId");
    if (userId.isEmpty())
        return std::nullopt;
    QuilloRoom *room = QuilloRoom::instance();
    if (userId == Globals::user.userId)
        return room->selfuid();
    // The uid that the sender claims counts as their introduction would: a message can come before that, and from a
    // player who has joined anew, as after a crash, while their old self is still in the channel.
    if (const QString claimed = Parser::getString(message, "uid"); room->uids().contains(claimed))
        room->identify(claimed, userId);
    const QString uid = room->userIdsByUid().key(userId);
    return uid.isEmpty() ? std::nullopt : std::optional(uid);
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
