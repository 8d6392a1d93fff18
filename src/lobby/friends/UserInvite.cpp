#include "lobby/friends/UserInvite.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/records/PersonChange.h"
#include "lobby/friends/FriendsManager.h"

UserInvite::UserInvite(QObject *parent)
    : Component(parent)
{
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        if (std::exchange(_isUserWaiting, false) && isShown())
            _loadUser();
    });
    // A block, by whoever asked or on the player's other device, ends the request: it can no longer be answered.
    EventManager::instance()->eventBlock.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "state") != "undone")
            close(Parser::getString(event.data, "blockUserId"));
    });
    EventManager::instance()->eventPerson.addListener(this, [this](const EventData &event) {
        if (PersonChange(event).applyTo(_shown))
            _show(_shown);
    });
}

void UserInvite::init(const QString &userId)
{
    // The buttons must never answer one user under another's name.
    _userId = userId;
    User unknown;
    unknown.userId = userId;
    _show(unknown);
    setIsGone(false);
    setIsShown(true);
    _loadUser();
}

void UserInvite::_loadUser()
{
    const auto show = [this](User user) {
        user.userId = _userId;
        _show(user);
    };
    QObject *owner = _reply.renew();
    _isUserWaiting = false;
    // A sender that the backend refuses to name can't be answered: the popup would offer its buttons under no name.
    const auto onError = [this](const QString &error) {
        _isUserWaiting = ReplyError::isUnreachable(error);
        if (!_isUserWaiting)
            setIsShown(false);
    };
    NetworkAPIManager::getUser({{"userId", _userId}}, {owner, show}, {owner, onError});
}

void UserInvite::_show(const User &user)
{
    _shown = user;
    setUsername(user.username);
    setFullName(user.name);
    setUrlPhoto(user.urlPhoto);
}

void UserInvite::close(const QString &userId)
{
    if (isShown() && !isGone() && userId == _userId) {
        setIsShown(false);
        Q_EMIT answered();
    }
}

void UserInvite::showGone(const QString &userId)
{
    if (userId != _userId || !isShown())
        init(userId);
    setIsGone(true);
    setIsShown(true);
}

void UserInvite::_answer(bool isAccept)
{
    setIsShown(false);
    if (!isGone()) {
        // The popup comes back if the answer did not go, unless another has taken its place. It keeps the sender it
        // named: a backend that could not take the answer would not name them again.
        QObject *reply = _reply.renew();
        const auto undo = [this, userId = _userId] {
            if (isShown())
                return;
            if (userId == _userId && !username().isEmpty())
                setIsShown(true);
            else
                init(userId);
        };
        FriendsManager::instance()->answerInvite(_userId, isAccept,
                                                 {{}, {reply, [this, userId = _userId] { showGone(userId); }}, undo});
    }
    Q_EMIT answered();
}
