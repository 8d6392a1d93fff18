#include "lobby/friends/UserInvite.h"

#include "core/net/NetworkAPIManager.h"
#include "lobby/friends/FriendsManager.h"

void UserInvite::init(const QString &userId)
{
    const auto show = [this](const User &user) {
        setUsername(user.username);
        setFullName(user.name);
        setUrlPhoto(user.urlPhoto);
    };
    // The buttons must never answer one user under another's name.
    show({});
    _userId = userId;
    setIsShown(true);
    NetworkAPIManager::getUser({{"userId", userId}}, {_reply.renew(), show});
}

void UserInvite::_answer(bool isAccept)
{
    setIsShown(false);
    FriendsManager::instance()->answerInvite(_userId, isAccept);
    Q_EMIT answered();
}
