#pragma once

#include "core/events/EventData.h"
#include "core/net/LoadState.h"
#include "core/records/Message.h"
#include "core/records/User.h"
#include "lobby/common/RowModel.h"
#include "lobby/messages/Bubble.h"
#include "platform/engine/Component.h"
#include "ui/behaviour/TapLock.h"

/// Direct messages: the conversation in a user's card, and the banner for what arrives while no card is open.
class UIMessagesController : public Component, public Published<UIMessagesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *bubbles MEMBER bubbles CONSTANT)
    Q_PROPERTY(LoadState *history MEMBER history CONSTANT)

    /// A user's card is open.
    ZIB_PROPERTY(bool, isOpen, setIsOpen, false)
    /// What the message field holds.
    ZIB_PROPERTY(QString, draft, setDraft)
    // The banner's sender and message; the name has a line of its own, so that the message always shows.
    ZIB_PROPERTY(QString, dropDownName, setDropDownName)
    ZIB_PROPERTY(QString, dropDownMessage, setDropDownMessage)
    /// How many of the open conversation's messages did not go, each with its word under it.
    ZIB_PROPERTY(int, notSentCount, setNotSentCount, 0)
    /// The draft holds something to read, not only spaces.
    Q_PROPERTY(bool canSend READ canSend NOTIFY draftChanged)

public:
    explicit UIMessagesController(QObject *parent = nullptr);

    RowModel *const bubbles = new RowModel(this);
    /// The load of the conversation's earlier messages.
    LoadState *const history = new LoadState(this);

    void showMessages(const User &user);
    void close();
    /// Sends what did not go before the app last closed, once per sign-in.
    void sendKept();
    /// Lets go of the signed-out player's messages, which stay kept for their next sign-in.
    void forgetAccount();

    bool canSend() const;
    Q_INVOKABLE void onTapSendMessage();
    /// The same, unless the button was tapped a moment ago.
    Q_INVOKABLE void onTapSendButton();
    Q_INVOKABLE void onTapUnsent(Bubble *bubble);
    Q_INVOKABLE void onTapDropDownNotification();

    /// `onFinished` learns whether the message has gone.
    void sendFeedback(const QString &message, const Callback<bool> &onFinished);

Q_SIGNALS:
    void dropDownRequested();
    /// The conversation's end is to show: it was opened, or the player wrote.
    void endWanted();

private:
    void onEventMessage(const EventData &event);
    void _loadHistory();
    void _showHistory(const QList<Message> &messages);
    void _send(const QString &toUserId, Bubble *bubble);
    void _countNotSent();
    void _addUndelivered(const QString &toUserId, Bubble *bubble);
    /// Writes what is undelivered to the store, so that closing the app loses none of it.
    void _keep() const;

    QString _userId; ///< Whose conversation `bubbles` is.
    QString _fromUserId; ///< Whose message the banner shows.
    /// By addressee, the messages that the backend does not have. They outlive a visit to another card.
    QHash<QString, QList<QObject *>> _undelivered;
    bool _hasUnfetched = false;
    bool _hasSentKept = false;
    TapLock _sendButtonCooldown;
    TapLock _tapButtonOnce;
};
