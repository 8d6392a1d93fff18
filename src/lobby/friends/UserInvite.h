#pragma once

#include "core/records/User.h"
#include "lobby/common/LatestReply.h"
#include "platform/engine/Component.h"

/// The popup that says that someone wants to be friends.
class UserInvite : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the lobby.")

    ZIB_PROPERTY(bool, isShown, setIsShown, false)
    ZIB_PROPERTY(QString, username, setUsername)
    ZIB_PROPERTY(QString, fullName, setFullName)
    ZIB_PROPERTY(QString, urlPhoto, setUrlPhoto)
    /// The request had been answered already, on another device, when the player answered it here.
    ZIB_PROPERTY(bool, isGone, setIsGone, false)

public:
    explicit UserInvite(QObject *parent);

    void init(const QString &userId);
    /// The request from this user has been answered on another device.
    void close(const QString &userId);
    /// Says that the request from this user had ended, by an answer or a block on another device, when the player
    /// answered it, from the popup or from the list.
    void showGone(const QString &userId);

    Q_INVOKABLE void onTapAcceptInvite() { _answer(true); }
    Q_INVOKABLE void onTapDeclineInvite() { _answer(false); }

Q_SIGNALS:
    void answered();

private:
    void _answer(bool isAccept);
    void _loadUser();
    void _show(const User &user);

    QString _userId;
    /// Who asks, as the popup shows them.
    User _shown;
    LatestReply _reply;
    /// Who asks could not be loaded: they are, once the backend answers.
    bool _isUserWaiting = false;
};
