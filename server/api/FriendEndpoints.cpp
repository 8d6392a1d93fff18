#include "server/Backend.h"
#include "server/api/Api.h"

namespace {

// "userId" is always the other party, as seen by whoever gets the message.
void notifyInvite(Backend &backend, const QString &toId, const char *state, const QString &invitingId,
                  const QString &invitedId, const QString &exceptSessionId = {})
{
    backend.presence.notify(toId, "invite",
                            {{"state", state},
                             {"userId", toId == invitingId ? invitedId : invitingId},
                             {"invitingUserId", invitingId},
                             {"invitedUserId", invitedId}},
                            exceptSessionId);
}

Reply befriend(Backend &backend, const QString &invitingId, const QString &invitedId)
{
    backend.relations.befriend(invitingId, invitedId);
    return Reply::success().then([=, &backend] {
        notifyInvite(backend, invitingId, "friend", invitingId, invitedId);
        notifyInvite(backend, invitedId, "friend", invitingId, invitedId);
    });
}

Reply usersWhere(Backend &backend, const Call &call, const char *clause)
{
    return Reply::success({{"users", backend.users.where(call.userId(), clause)}});
}

Reply inviteFriend(Backend &backend, const Call &call)
{
    const QString &userId = call.userId();
    const QString otherId = call.text("invitedUserId");
    Relations &relations = backend.relations;
    if (!relations.canReach(userId, otherId))
        return Reply::failure("you can't invite that user");
    if (relations.areFriends(userId, otherId) || relations.hasInvited(userId, otherId))
        return Reply::success();
    if (relations.hasInvited(otherId, userId))
        return befriend(backend, otherId, userId);

    relations.invite(userId, otherId);
    // The player's other devices show the request as waiting too.
    return Reply::success().then([=, &backend] {
        notifyInvite(backend, otherId, "inviting", userId, otherId);
        notifyInvite(backend, userId, "invited", userId, otherId, call.session.id);
    });
}

Reply answerInvite(Backend &backend, const Call &call)
{
    const QString invitingId = call.text("invitingUserId");
    const Json &isAccepted = Input::member(call.body, "isAcceptInvite");
    if (!isAccepted.is_boolean())
        return Reply::failure("neither accepted nor declined");
    // The popup and the list of invitations may both offer the same one.
    if (isAccepted == true && backend.relations.areFriends(call.userId(), invitingId))
        return Reply::success();
    if (!backend.relations.hasInvited(invitingId, call.userId()))
        return Reply::failure("no such invitation");
    if (isAccepted == true)
        return befriend(backend, invitingId, call.userId());
    backend.relations.separate(invitingId, call.userId());
    // The player's other devices close the request too. Its sender is not told.
    return Reply::success().then([=, &backend] {
        notifyInvite(backend, call.userId(), "declined", invitingId, call.userId(), call.session.id);
    });
}

Reply getInvites(Backend &backend, const Call &call)
{
    return usersWhere(backend, call, "user.id IN (SELECT userId FROM invitations WHERE otherId = viewer.id)");
}

Reply getFriends(Backend &backend, const Call &call)
{
    return usersWhere(backend, call, "user.id IN (SELECT otherId FROM friends WHERE userId = viewer.id)");
}

Reply removeFriend(Backend &backend, const Call &call)
{
    const QString &userId = call.userId();
    const QString otherId = call.text("friendUserId");
    if (!backend.relations.areFriends(userId, otherId))
        return Reply::failure("not your friend");
    backend.relations.separate(userId, otherId);
    // The remover's other devices end it too, and offer the other as a friend again.
    return Reply::success().then([=, &backend] {
        backend.presence.notify(otherId, "invite", {{"state", "unfriend"}, {"userId", userId}});
        backend.presence.notify(userId, "invite", {{"state", "unfriend"}, {"userId", otherId}}, call.session.id);
    });
}

Reply addBlock(Backend &backend, const Call &call)
{
    const QString &userId = call.userId();
    const QString otherId = call.text("blockUserId");
    if (otherId == userId || backend.users.one(userId, otherId).is_null())
        return Reply::failure("you can't block that user");
    backend.relations.block(userId, otherId);
    // The message names the row that its receiver must drop: the blocker's, and on the blocker's other devices the
    // blocked player's, whose request or suggestion ends there too.
    return Reply::success().then([=, &backend] {
        backend.presence.notify(otherId, "block", {{"blockUserId", userId}});
        backend.presence.notify(userId, "block", {{"blockUserId", otherId}}, call.session.id);
    });
}

Reply removeBlock(Backend &backend, const Call &call)
{
    if (!backend.relations.hasBlocked(call.userId(), call.text("blockUserId")))
        return Reply::failure("you haven't blocked that user");
    backend.relations.unblock(call.userId(), call.text("blockUserId"));
    // The player's other devices take the row out of their blocked list too. The other was told of the block, and is
    // told of its end, which lets them ask again.
    return Reply::success().then([=, &backend, otherId = call.text("blockUserId")] {
        backend.presence.notify(call.userId(), "unblock", {{"blockUserId", otherId}}, call.session.id);
        backend.presence.notify(otherId, "unblock", {{"blockUserId", call.userId()}, {"state", "lifted"}});
    });
}

Reply getBlocks(Backend &backend, const Call &call)
{
    return usersWhere(backend, call, "user.id IN (SELECT otherId FROM blocks WHERE userId = viewer.id)");
}

// What the friend gets to see is the message that the app sends next.
Reply wave(Backend &backend, const Call &call)
{
    const bool isFriend = backend.relations.areFriends(call.userId(), call.text("wavedUserId"));
    return isFriend ? Reply::success() : Reply::failure("not your friend");
}

} // namespace

void addFriendEndpoints(Api &api)
{
    api.forSignedIn("friend/invite", inviteFriend);
    api.forSignedIn("invite/set", answerInvite);
    api.forSignedIn("invites/get", getInvites);
    api.forSignedIn("friends/get", getFriends);
    api.forSignedIn("friend/remove", removeFriend);
    api.forSignedIn("block/add", addBlock);
    api.forSignedIn("block/remove", removeBlock);
    api.forSignedIn("blocks/get", getBlocks);
    api.forSignedIn("user/wave", wave);
}
