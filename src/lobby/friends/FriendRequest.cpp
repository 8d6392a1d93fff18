#include "lobby/friends/FriendRequest.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"

FriendRequest::FriendRequest(QObject *parent)
    : Component(parent)
{
    connect(this, &FriendRequest::userIdChanged, this, [this] { setIsOffered(true); });
    EventManager::instance()->eventInvite.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "state") == "friend" && Parser::getString(event.data, "userId") == userId())
            setIsOffered(false);
    });
}

void FriendRequest::onTapInviteFriend()
{
    setIsOffered(false);
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[AddFriendButton] inviteFriend error:" << error;
        setIsOffered(true);
    };
    NetworkAPIManager::inviteFriend({{"invitedUserId", userId()}}, {}, {this, onError});
}
