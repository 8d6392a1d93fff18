// Users, friends, invitations, blocks and messages.

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/RestRequest.h"

// Carries the player's dealings with other users, each as one `RestRequest` that ends in `send`.
// Calls that change something wrap `onSuccess` in `asDone`, apart from `setUser`, which expects a
// record; list calls name the reply's key, "users" or "messages". Where a method takes Json, the
// caller chooses the keys; where it takes ids, the body is built here. `getUser` also reads
// "userId" out of its body for `asRecordOf`, so its caller has to put the id under that key.
void NetworkAPIManager::getUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "user/get")
        .body(userIn)
        .send(asRecordOf(Parser::getString(userIn, "userId"), onSuccess), onError);
}

void NetworkAPIManager::getUsers(const Json &userIn, Delegate::UsersDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "users/get").body(userIn, BodyLog::OwnLine).send(asList("users", onSuccess), onError);
}

void NetworkAPIManager::getConnectedUsers(Delegate::UsersDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "users/connected/get").send(asList("users", onSuccess), onError);
}

// The id for `asRecordOf` is that of the player signed in at the time of the call, not one read
// from `userIn`, so `userIn` may hold just the fields to store.
void NetworkAPIManager::setUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError)
{
    // The player's own record, as stored: the page takes from it what it sent.
    RestRequest::post(__func__, "user/set")
        .body(userIn)
        .send(asRecordOf(AuthenticationManager::user().userId, onSuccess).echoing(userIn), onError);
}

void NetworkAPIManager::inviteFriend(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "friend/invite").body(userIn, BodyLog::OwnLine).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::setInvite(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "invite/set").body(userIn, BodyLog::OwnLine).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::getInvites(Delegate::UsersDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "invites/get").send(asList("users", onSuccess), onError);
}

// Takes a whole body where `removeBlock` takes an id, so the key that names the friend is up to
// the caller.
void NetworkAPIManager::removeFriend(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "friend/remove").body(userIn, BodyLog::OwnLine).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::getFriends(Delegate::UsersDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "friends/get").send(asList("users", onSuccess), onError);
}

void NetworkAPIManager::setConnectionChannelId(const QString &connectionId, const QString &channelId,
                                               Delegate::BooleanDelegate onSuccess, OnError onError)
{
    // Both ids are plain strings, so swapped arguments would still compile. An empty `channelId`
    // stays in the body as "", because no `FieldWriter` is there to skip it.
    RestRequest::post(__func__, "connection/set")
        .body({{"connectionId", connectionId}, {"channelId", channelId}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::addBlock(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    // The outer braces make the object and the inner ones its pair: for the user "7" the body is
    // {"blockUserId":"7"}. With one pair of braces, the Json would be a list of two strings.
    RestRequest::post(__func__, "block/add").body({{"blockUserId", blockUserId}}).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::getBlocks(Delegate::UsersDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "blocks/get").send(asList("users", onSuccess), onError);
}

void NetworkAPIManager::removeBlock(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "block/remove").body({{"blockUserId", blockUserId}}).send(asDone(onSuccess), onError);
}

// The Boolean is an answer here, read from "isBlockedBy", and not a sign that the call went
// through. `addBlock` has the same delegate type, so a callback meant for one compiles with the
// other.
void NetworkAPIManager::isBlockedBy(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "block/by")
        .body({{"blockUserId", blockUserId}})
        .send(asFlag("isBlockedBy", onSuccess), onError);
}

void NetworkAPIManager::flagUser(const QString &flagUserId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "flag/add").body({{"flagUserId", flagUserId}}).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::waveUser(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "user/wave").body(userIn).send(asDone(onSuccess), onError);
}

// Takes Json and not a `Message`, so the omission of empty fields in `getDictionary()` plays no
// part: an empty text that the caller puts in is passed on.
void NetworkAPIManager::sendMessage(const Json &messageIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "message/send").body(messageIn, BodyLog::OwnLine).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::removeMessage(const QString &messageId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "message/remove")
        .body({{"messageId", messageId}}, BodyLog::OwnLine)
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::getMessages(const Json &messageIn, Delegate::MessagesDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "messages/get")
        .body(messageIn, BodyLog::OwnLine)
        .send(asList("messages", onSuccess), onError);
}
