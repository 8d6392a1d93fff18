#pragma once

#include "core/events/EventData.h"
#include "core/records/PersonChange.h"
#include "core/records/User.h"
#include "lobby/common/StatusNotice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One user in any of the lobby's lists: what the row shows, and what its buttons do.
class UserCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a list.")
    Q_PROPERTY(QString userId READ userId NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString isOnlineText READ isOnlineText NOTIFY changed)
    Q_PROPERTY(QString urlPhoto READ urlPhoto NOTIFY changed)
    Q_PROPERTY(bool greenDot READ greenDot NOTIFY changed)
    Q_PROPERTY(int messages READ messages NOTIFY changed)
    /// In a row that carries a channel's friends, each of them: "userId", "name" and unread "messages".
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    Q_PROPERTY(int rowHeight READ rowHeight NOTIFY changed)
    Q_PROPERTY(bool isPhotoTappable READ isPhotoTappable NOTIFY changed)
    Q_PROPERTY(Offer offer READ offer NOTIFY changed)

public:
    enum class Mode { Friend, Search, Suggestion, Invitation, Blocked };
    /// The buttons, or the mark, at the row's end.
    enum Offer { Add, Pending, Added, Join, Here, Wave, Answer, Unblock };
    Q_ENUM(Offer)

    explicit UserCell(Mode mode);

    /// `merged` are the other friends in this user's channel, who have no row of their own.
    void init(const User &user, const QList<User> &merged = {});

    QString userId() const { return _user.userId; }
    QString fullName() const;
    /// Empty where the row leaves it out.
    QString username() const;
    QString isOnlineText() const;
    QString urlPhoto() const { return _user.urlPhoto; }
    bool greenDot() const { return offer() == Join || offer() == Here; }
    /// The unread messages of every user in the row.
    int messages() const;
    QVariantList members() const;
    int rowHeight() const;
    /// A search row leads to its buttons; a blocked user has no card to open, only the way back.
    bool isPhotoTappable() const { return _mode != Mode::Search && _mode != Mode::Blocked; }
    Offer offer() const;

    Q_INVOKABLE void onTapInviteFriend();
    Q_INVOKABLE void onTapJoinFriend();
    Q_INVOKABLE void onTapHere();
    Q_INVOKABLE void onTapWaveFriend();
    Q_INVOKABLE void onTapAcceptInvite();
    Q_INVOKABLE void onTapDeclineInvite();
    Q_INVOKABLE void onTapUnblockUser();
    Q_INVOKABLE void onTapProfilePhoto();
    /// Opens the chat with one of the users in the row.
    Q_INVOKABLE void onTapMember(const QString &userId);

    void onEventStatus(const StatusNotice &notice);
    void onEventInvite(const EventData &event);
    /// The row's user, or one it carries, has a new name or photo.
    void follow(const PersonChange &change);
    /// The player has asked this user to be friends, from another row, or that request did not go.
    void showRequested(bool isRequested = true);

Q_SIGNALS:
    void changed();
    /// The row has done its job and asks its list to drop it.
    void disposed();
    /// The row leaves its list at once for an action that the backend has yet to take: `disposed()` once it is
    /// taken, `restored()` when it is not, which puts the row back where it stood.
    void withdrawn();
    void restored();

private:
    bool _isOnline() const;
    /// Whether the row offers to answer the user's request. A suggestion shows it as a search does.
    bool _isInvite() const
    {
        return _mode == Mode::Invitation || ((_mode == Mode::Search || _mode == Mode::Suggestion) && _user.isInvite);
    }
    bool _isIn(const QString &channelId) const { return !channelId.isEmpty() && _user.channelId == channelId; }
    void _setRequest(Offer request);
    void _endFriendship();
    void _setIsInvite(bool isInvite);
    void _answerInvite(bool isAccept);

    const Mode _mode;
    User _user;
    QList<User> _merged;
    Offer _request = Add; ///< How far the player's friend request has come: Add, Pending or Added.
    bool _isHere = false;
    bool _hasHeardStatus = false;
};
