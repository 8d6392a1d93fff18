#include "games/common/hub/GameMessage.h"

#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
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
