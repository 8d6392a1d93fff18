/*
 * Runs the conversation in the open card, holds the player's own messages until the backend has
 * them, and asks for a banner when something arrives while no card is open. A message written here
 * becomes a Bubble in `_undelivered`, filed under its addressee and mirrored to the key-value
 * store; `_send` takes it out again on success. `bubbles` shows one user's conversation at a time,
 * so changing cards refills it from `_undelivered` first and then merges in the loaded history.
 */
#include "lobby/messages/UIMessagesController.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/util/SortUtils.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/base/Json.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/phone/Haptics.h"

namespace {

// Built from whoever is signed in at the moment of the call, so that accounts sharing a device do
// not share a list.
QString keptKey()
{
    return "unsentMessages/" + AuthenticationManager::user().userId;
}

} // namespace

UIMessagesController::UIMessagesController(QObject *parent)
    : Component(parent)
{
    EventManager::instance()->eventMessage.addListener(this, &UIMessagesController::onEventMessage);
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        // The loop runs over a copy because the callbacks of `_send` change the hash, which would
        // upset its iterators. Messages that failed for another reason than an unreachable backend
        // wait for a tap instead.
        for (const auto &[toUserId, waiting] : QHash(_undelivered).asKeyValueRange()) {
            for (QObject *row : waiting) {
                auto *bubble = static_cast<Bubble *>(row);
                if (bubble->delivery() == Bubble::Unsent && bubble->isAwaitingBackend)
                    _send(toUserId, bubble);
            }
        }
    });
    history->setReload([this] {
        if (isOpen())
            _loadHistory();
    });
}

void UIMessagesController::showMessages(const User &user)
{
    // This comes first, since the rows and the load below go by it. The undelivered bubbles are
    // shown at once, and `_showHistory` later finds them in `bubbles` and puts them after the
    // stored messages.
    _userId = user.userId;
    _hasUnfetched = false;
    bubbles->setRows(_undelivered.value(_userId));
    _countNotSent();
    Q_EMIT endWanted();
    setDraft({});
    FriendsManager::instance()->clearUnreadMessages(_userId);
    _loadHistory();
}

void UIMessagesController::_loadHistory()
{
    history->load<QList<Message>>(
        [userId = _userId](auto onMessages, auto onError) {
            NetworkAPIManager::getMessages({{"fromUserId", userId}}, onMessages, onError);
        },
        [this](const QList<Message> &messages) { _showHistory(messages); });
}

// The flag is cleared as it is read, so closing twice asks the backend once.
void UIMessagesController::close()
{
    setIsOpen(false);
    // The backend counts a message as unread until it is fetched, even one that arrived before the player's eyes.
    if (std::exchange(_hasUnfetched, false))
        NetworkAPIManager::getMessages({{"fromUserId", _userId}}, {});
}

bool UIMessagesController::canSend() const
{
    // Zero-width marks count as blank too: they would make an empty bubble just the same.
    return std::ranges::any_of(_draft, [](QChar c) { return !c.isSpace() && c.category() != QChar::Other_Format; });
}

void UIMessagesController::onTapSendMessage()
{
    if (!canSend())
        return;
    // The bubble takes the draft's text before the field is emptied, and it is in the store before
    // the request goes out, so closing the app in between does not lose it.
    auto *bubble = new Bubble(draft(), true);
    _addUndelivered(_userId, bubble);
    bubbles->append(bubble);
    setDraft({});
    Q_EMIT endWanted();
    _send(_userId, bubble);
}

void UIMessagesController::sendKept()
{
    // `forgetAccount` resets this flag, which lets the next sign-in send its own kept messages.
    if (std::exchange(_hasSentKept, true))
        return;
    // The list is read whole before the loop, because `_addUndelivered` rewrites the store at the
    // first message, when `_undelivered` does not hold the later ones yet.
    const Json kept = parseJson(KeyValueStore::instance()->getString(keptKey()));
    for (const Json &message : kept.is_array() ? kept : Json::array()) {
        const auto text = message.value("text", QString());
        const auto toUserId = message.value("toUserId", QString());
        const auto clientId = message.value("clientId", QString());
        if (text.isEmpty() || toUserId.isEmpty() || clientId.isEmpty())
            continue;
        // The message goes out again under the clientId it was kept with, not a new one.
        auto *bubble = new Bubble(text, true, clientId);
        _addUndelivered(toUserId, bubble);
        _send(toUserId, bubble);
    }
}

// `_keep` must not be called from here: with `_undelivered` empty it would delete the stored list
// that the next sign-in is to send.
void UIMessagesController::forgetAccount()
{
    // What the conversation shows goes as its rows go, which its delegates may still read; the rest goes now.
    const QList<Bubble *> shown = bubbles->cells<Bubble>();
    for (const QList<QObject *> &waiting : std::as_const(_undelivered)) {
        for (QObject *row : waiting) {
            if (shown.contains(static_cast<Bubble *>(row)))
                row->setParent(bubbles);
            else
                row->deleteLater();
        }
    }
    bubbles->setRows({});
    _undelivered.clear();
    _hasSentKept = false;
}

void UIMessagesController::_addUndelivered(const QString &toUserId, Bubble *bubble)
{
    // The controller owns the bubble while it is undelivered, so that it outlives the rows of a
    // conversation the player leaves. On delivery `_send` hands it to the model or deletes it.
    bubble->setParent(this);
    connect(bubble, &Bubble::deliveryChanged, this, &UIMessagesController::_countNotSent);
    _undelivered[toUserId].append(bubble);
    _keep();
}

// The whole list is written anew each time. Bubbles in Sending are included, as their outcome is
// still unknown, while Refused ones are left out and so are not sent again in a later run. With
// one of each, the store gets an array of one.
void UIMessagesController::_keep() const
{
    Json kept = Json::array();
    for (const auto &[toUserId, waiting] : _undelivered.asKeyValueRange()) {
        for (const QObject *row : waiting) {
            const auto *bubble = static_cast<const Bubble *>(row);
            if (bubble->delivery() != Bubble::Refused)
                kept.push_back({{"toUserId", toUserId}, {"text", bubble->text}, {"clientId", bubble->clientId}});
        }
    }
    if (kept.empty())
        KeyValueStore::instance()->deleteKey(keptKey());
    else
        KeyValueStore::instance()->setString(keptKey(), toText(kept));
}

void UIMessagesController::onTapSendButton()
{
    if (_sendButtonCooldown.tryLock(0.5))
        onTapSendMessage();
}

void UIMessagesController::onTapUnsent(Bubble *bubble)
{
    // A bubble in Sending already has a request under way, and a Refused one would be refused
    // again.
    if (bubble->delivery() == Bubble::Unsent)
        _send(_userId, bubble);
}

void UIMessagesController::onTapDropDownNotification()
{
    if (!_tapButtonOnce.tryLock(2))
        return;
    const auto open = [](const User &user) {
        UILobbyController::instance()->ontTapOpenUserProfile(user);
        Haptics::light();
    };
    // The card opens when the answer comes, for the sender the banner named at the time of the
    // tap.
    NetworkAPIManager::getUser({{"userId", _fromUserId}}, {this, open});
}

void UIMessagesController::sendFeedback(const QString &message, const Callback<bool> &onFinished)
{
    // Feedback bypasses the bubbles: it is not kept for later, so the caller has to tell the
    // player when it fails.
    NetworkAPIManager::sendMessage({{"toUserId", Config::deployment().FEEDBACK_USERID}, {"message", message}},
                                   {this, [onFinished] { onFinished(true); }},
                                   {this, [onFinished] { onFinished(false); }});
}

void UIMessagesController::onEventMessage(const EventData &event)
{
    const Message message(event.data);
    if (!UILobbyController::instance()->isShown())
        return;
    // Written on another device of the player's: it belongs in the conversation if it is open here too.
    if (message.fromUserId == AuthenticationManager::user().userId) {
        if (isOpen() && message.toUserId == _userId)
            bubbles->append(new Bubble(message.message, true));
        return;
    }

    if (isOpen() && message.fromUserId == _userId && message.toUserId == AuthenticationManager::user().userId) {
        bubbles->append(new Bubble(message.message, false));
        // This message came by event and not by a fetch, so `close` still has to fetch the
        // conversation for it to count as read.
        _hasUnfetched = true;
        return;
    }
    FriendsManager::instance()->countUnreadMessage(message.fromUserId);
    // With another user's card open the message is counted as unread but raises no banner.
    if (!isOpen()) {
        _fromUserId = message.fromUserId;
        setDropDownName(message.name);
        setDropDownMessage(message.message);
        Q_EMIT dropDownRequested();
    }
}

void UIMessagesController::_showHistory(const QList<Message> &messages)
{
    QList<QObject *> rows;
    for (const Message &message : SortUtils::GetMessagesByTimestamp(messages))
        rows.append(new Bubble(message.message, message.fromUserId == AuthenticationManager::user().userId));

    // What was written or received during the load may be at the history's end already.
    const QList<Bubble *> recent = bubbles->cells<Bubble>();
    // Only as many stored messages are compared as there are rows on show, so that an old message
    // with the same words is less likely to pass for a new one. With 50 stored and 2 on show, the
    // last 2 are searched: a delivered "ok" found there is dropped in favour of the stored one,
    // while an undelivered bubble is kept in any case.
    const QList<QObject *> end = rows.last(std::min(rows.size(), recent.size()));
    for (Bubble *bubble : recent) {
        const auto isSame = [bubble](const QObject *row) {
            const auto *stored = static_cast<const Bubble *>(row);
            return stored->text == bubble->text && stored->isOwn == bubble->isOwn;
        };
        if (bubble->delivery() != Bubble::Delivered || std::ranges::none_of(end, isSame))
            rows.append(bubble);
    }
    bubbles->setRows(rows);
}

void UIMessagesController::_send(const QString &toUserId, Bubble *bubble)
{
    bubble->setDelivery(Bubble::Sending);
    const auto onSent = [this, toUserId, bubble] {
        bubble->setDelivery(Bubble::Delivered);
        // It has to leave the list before `_keep` runs, or it would be stored again. The list left
        // empty under this addressee does no harm, as `_keep` counts messages and not addressees.
        _undelivered[toUserId].removeOne(bubble);
        _keep();
        // If the player has moved on to another card, no row shows this bubble any more, so it is
        // deleted instead of passing to the model.
        if (toUserId == _userId)
            bubble->setParent(bubbles);
        else
            bubble->deleteLater();
    };
    const auto onError = [this, bubble](const QString &error) {
        // Marks the bubbles that `eventBackendBack` may send again without a tap.
        bubble->isAwaitingBackend = ReplyError::isUnreachable(error);
        // The backend's answer when either of the two has blocked the other. Trying again would never help.
        bubble->setDelivery(error == "you can't write to that user" ? Bubble::Refused : Bubble::Unsent);
        _keep();
    };
    NetworkAPIManager::sendMessage({{"toUserId", toUserId}, {"message", bubble->text}, {"clientId", bubble->clientId}},
                                   {bubble, onSent}, {bubble, onError});
}

void UIMessagesController::_countNotSent()
{
    // The count covers the rows on show, so it has to follow `setRows`, as in `showMessages`. A
    // change in another conversation's bubble also leads here but adds nothing.
    const QList<Bubble *> shown = bubbles->cells<Bubble>();
    setNotSentCount(int(std::ranges::count_if(shown, [](const Bubble *bubble) {
        return bubble->delivery() == Bubble::Unsent || bubble->delivery() == Bubble::Refused;
    })));
}
