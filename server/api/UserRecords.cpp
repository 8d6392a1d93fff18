/*
 * Turns rows of the users table into JSON shaped for one viewer. Both lookups run the same query,
 * which joins the viewer's row to the users that a clause picks, and a single function then builds
 * the object from each row. Online state comes from presence, while friendships, invitations and
 * blocks come from the query.
 */
#include "server/api/UserRecords.h"

#include "server/common/Urls.h"
#include "server/live/Presence.h"

namespace {

// The viewer's id fills the first placeholder, so a clause's own values follow it in order. Since
// `viewer` is a joined row, an id that matches no user gives no rows at all. The text ends in AND,
// so a clause with a bare OR needs parentheses, or its second half would escape the viewer
// condition.
const QString Select = QStringLiteral(R"(
    SELECT user.*,
        (SELECT count(*) FROM friends WHERE userId = user.id) AS friendCount,
        (SELECT count(*) FROM messages WHERE toId = viewer.id AND fromId = user.id AND NOT isRead) AS unreadCount,
        EXISTS (SELECT 1 FROM friends WHERE userId = user.id AND otherId = viewer.id) AS isFriend,
        EXISTS (SELECT 1 FROM invitations WHERE userId = user.id AND otherId = viewer.id) AS isInviting,
        EXISTS (SELECT 1 FROM invitations WHERE userId = viewer.id AND otherId = user.id) AS isInvited,
        EXISTS (SELECT 1 FROM blocks WHERE (userId = user.id AND otherId = viewer.id)
                                        OR (userId = viewer.id AND otherId = user.id)) AS hasBlock
    FROM users AS viewer, users AS user
    WHERE viewer.id = ? AND )");

} // namespace

UserRecords::UserRecords(Database &db, const Presence &presence, const Urls &urls)
    : _db(db)
    , _presence(presence)
    , _urls(urls)
{
}

Json UserRecords::one(const QString &viewerId, const QString &userId) const
{
    const Json users = where(viewerId, "user.id = ?", {userId});
    return users.empty() ? Json() : users.front();
}

Json UserRecords::where(const QString &viewerId, const char *clause, const QVariantList &values) const
{
    Json users = Json::array();
    for (const Database::Row &row : _db.rows(Select + clause, QVariantList{viewerId} + values))
        users.push_back(_record(viewerId, row));
    return users;
}

Json UserRecords::_record(const QString &viewerId, const Database::Row &row) const
{
    const QString userId = row.text("id");
    const QString channelId = _presence.channelOf(userId);
    const bool isSelf = userId == viewerId;

    // A block in either direction makes a connected user look offline.
    Json user = {
        {"userId", userId},
        {"username", row.text("username")},
        {"name", row.text("name")},
        {"urlPhoto", _urls.photo(row.text("photo"))},
        {"friends", row.number("friendCount")},
        {"messages", row.number("unreadCount")},
        {"isFriend", row.flag("isFriend")},
        {"isInvite", row.flag("isInviting")},
        {"isInvited", row.flag("isInvited")}, // the viewer's request waits for this user's answer
        {"isOnline", !channelId.isEmpty() && !row.flag("hasBlock")},
    };
    // The flag is read from this user's own friend list, not the viewer's. For a friend who is
    // offline the key is still there, with an empty id.
    if (isSelf || row.flag("isFriend"))
        user["channelId"] = channelId;
    if (isSelf) {
        user["email"] = row.text("email");
        user["age"] = row.number("age");
        user["ageTimeStamp"] = row.text("ageTimeStamp");
    }
    return user;
}
