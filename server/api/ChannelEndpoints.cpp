/*
 * Answers what the lobby asks about clubs, rooms, tables and events, and stores club memberships
 * and each session's table subscriptions. Reads of rooms and events, and the check on
 * subscriptions, start from one shared join that ties a club to the caller's membership. Rooms are
 * built from the inside out: the users at each table, then the tables, then the room that sums
 * them up. Who sits where comes from Presence, not from the database.
 */
#include "server/Backend.h"
#include "server/api/Api.h"
#include "server/common/Secrets.h"

namespace {

// Every query about a club starts from this, so only members ever get a row.
const QString RoomsOfMember = QStringLiteral(
    " clubMembers JOIN clubs ON clubs.code = clubMembers.club AND clubMembers.userId = ? JOIN rooms USING (club) ");

// Checks no membership itself, so the room must come from a query that starts from RoomsOfMember,
// as in roomsWhere.
Json tablesOfRoom(Backend &backend, const Call &call, const Database::Row &room)
{
    Json tables = Json::array();
    for (const auto &table :
         backend.db.rows("SELECT * FROM tables WHERE roomId = ? ORDER BY rowid", {room.text("id")})) {
        Json users = Json::array();
        for (const QString &userId : backend.presence.usersIn(table.text("id"))) {
            // Drops those who have blocked the caller, not those whom the caller has blocked. With
            // three at a table, one of whom has blocked the caller, the caller gets two users and
            // a weight of 2.
            if (!backend.relations.hasBlocked(userId, call.userId()))
                users.push_back(backend.users.one(call.userId(), userId));
        }
        tables.push_back({
            {"channelId", table.text("id")},
            {"channelName", table.text("name")},
            {"channelFilter", room.text("club")},
            {"channelUrlPhoto", backend.urls.art(table.text("picture"))},
            {"roomId", room.text("id")},
            {"weight", users.size()}, // the lobby previews the busiest tables
            {"users", users},
        });
    }
    return tables;
}

// The clause becomes part of the SQL as it stands, so it must be a literal from this code with
// exactly one placeholder. Text from a request belongs in value, which is bound.
Json roomsWhere(Backend &backend, const Call &call, const char *clause, const QString &value)
{
    const QString sql = "SELECT rooms.*, clubs.name AS clubName FROM" + RoomsOfMember + "WHERE " + clause;
    Json rooms = Json::array();
    // The order of the bound values matters: the first placeholder is the member's id inside
    // RoomsOfMember, the second is the one in the clause.
    for (const Database::Row &room : backend.db.rows(sql + " ORDER BY rooms.rowid", {call.userId(), value})) {
        const Json tables = tablesOfRoom(backend, call, room);
        Json users = Json::array();
        // The room's users are those of its tables strung together, without a check for
        // duplicates. They have already been filtered for blocks.
        for (const Json &table : tables)
            users.insert(users.end(), table["users"].begin(), table["users"].end());
        rooms.push_back({
            {"roomId", room.text("id")},
            {"roomName", room.text("name")},
            {"roomFilter", room.text("club")},
            {"roomFilterName", room.text("clubName")},
            {"roomUrlPhoto", backend.urls.art(room.text("picture"))},
            {"channels", tables},
            {"users", users},
        });
    }
    return rooms;
}

// A channel needs no record: it is whoever names the same id, and the id can't be guessed.
Reply newChannel(Backend &, const Call &)
{
    return Reply::success({{"channelId", Secrets::token()}});
}

Reply getChannel(Backend &backend, const Call &call)
{
    // Read from the other user's record as the caller may see it, so the rules that shape that
    // record decide here too.
    const QString channelId = Input::text(backend.users.one(call.userId(), call.text("userId")), "channelId");
    return channelId.isEmpty() ? Reply::failure("not a friend who is online")
                               : Reply::success({{"channelId", channelId}});
}

// Whoever has a table's id can sit down at it anyway, so its name is no secret from them, member or not.
Reply getTableName(Backend &backend, const Call &call)
{
    const QStringList names = backend.db.texts("SELECT name FROM tables WHERE id = ?", {call.text("channelId")});
    return names.isEmpty() ? Reply::failure("no such table")
                           : Reply::success({{"channelId", call.text("channelId")}, {"channelName", names.first()}});
}

// Used for both the list of clubs and the notice of a new one, so an app reads the same keys in
// either.
Json clubRecord(const Backend &backend, const Database::Row &club)
{
    return {
        {"channelFilter", club.text("code")},
        {"channelFilterName", club.text("name")},
        {"channelFilterUrlPhoto", backend.urls.art(club.text("picture"))},
    };
}

Reply joinClub(Backend &backend, const Call &call)
{
    // Forgives how a code was typed: " ABC " is looked up as "abc". The reads below compare the
    // code just as it is sent, so they need it as clubRecord gives it.
    const QString code = call.text("channelFilter").trimmed().toLower();
    const QList<Database::Row> clubs = backend.db.rows("SELECT * FROM clubs WHERE code = ?", {code});
    if (clubs.isEmpty())
        return Reply::failure("no club has that code");
    // Joining a second time is no error: a row that conflicts with a stored one is skipped, and
    // the reply and the notice are the same as before.
    backend.db.run("INSERT OR IGNORE INTO clubMembers VALUES (?, ?)", {call.userId(), code});
    // The player's other devices open the club too.
    const Json club = clubRecord(backend, clubs.first());
    // This runs after the function has returned, so the record and both ids are captured by value.
    // The session that joined is passed along to be left out, as it has the reply.
    return Reply::success().then([=, &backend, userId = call.userId(), sessionId = call.session.id] {
        backend.presence.notify(userId, "club", club, sessionId);
    });
}

Reply getClubs(Backend &backend, const Call &call)
{
    Json clubs = Json::array();
    for (const Database::Row &club : backend.db.rows(
             "SELECT clubs.* FROM clubMembers JOIN clubs ON code = club WHERE userId = ? ORDER BY clubMembers.rowid",
             {call.userId()}))
        clubs.push_back(clubRecord(backend, club));
    return Reply::success({{"channelFilters", clubs}});
}

// An unknown club and one that the caller has not joined both give an empty list rather than a
// failure.
Reply getRooms(Backend &backend, const Call &call)
{
    return Reply::success({{"rooms", roomsWhere(backend, call, "clubs.code = ?", call.text("roomFilter"))}});
}

Reply getRoom(Backend &backend, const Call &call)
{
    const Json rooms = roomsWhere(backend, call, "rooms.id = ?", call.text("roomId"));
    // The same failure covers a room that does not exist and one in a club the caller is not in,
    // so the answer does not tell them apart.
    return rooms.empty() ? Reply::failure("no such room") : Reply::success(rooms.front());
}

// Goes through the rooms to keep their membership check and their order: rooms with three and two
// tables give one list of five, the first room's tables in front.
Reply getTables(Backend &backend, const Call &call)
{
    Json tables = Json::array();
    for (const Json &room : roomsWhere(backend, call, "clubs.code = ?", call.text("channelFilter")))
        tables.insert(tables.end(), room["channels"].begin(), room["channels"].end());
    return Reply::success({{"channels", tables}});
}

Reply getEvents(Backend &backend, const Call &call)
{
    // The inner join on the room means that an event is listed only while its room exists in a
    // club of the caller.
    const QString sql
        = "SELECT events.*, clubs.code FROM" + RoomsOfMember + "JOIN events ON roomId = rooms.id WHERE clubs.code = ?";
    Json events = Json::array();
    for (const Database::Row &event : backend.db.rows(sql, {call.userId(), call.text("eventFilter")})) {
        events.push_back({
            {"eventId", event.text("id")},
            {"eventName", event.text("name")},
            {"eventDescription", event.text("description")},
            {"eventFilter", event.text("code")},
            {"eventUrlPromo", backend.urls.art(event.text("picture"))},
            {"roomId", event.text("roomId")},
        });
    }
    return Reply::success({{"events", events}});
}

Reply subscribe(Backend &backend, const Call &call)
{
    // Holds the tables of all the caller's clubs, so one request may mix tables of several clubs.
    const QStringList visible = backend.db.texts(
        "SELECT tables.id FROM" + RoomsOfMember + "JOIN tables ON roomId = rooms.id", {call.userId()});
    QStringList wanted = call.text("channelIds").split(',');
    wanted.removeDuplicates();
    // The whole list is checked before the first insert, because a failure reply is committed too.
    // If "a,b,x" were stored one by one, a and b would remain although x was refused.
    if (!std::all_of(wanted.cbegin(), wanted.cend(), [&](const QString &id) { return visible.contains(id); }))
        return Reply::failure("not a table of your club");
    // Adds to what the session already follows; tables from earlier calls stay until unsubscribe.
    for (const QString &tableId : std::as_const(wanted))
        backend.db.run("INSERT OR IGNORE INTO subscriptions VALUES (?, ?)", {call.session.id, tableId});
    return Reply::success();
}

// Ends all subscriptions of this session at once. The player's other sessions keep theirs.
Reply unsubscribe(Backend &backend, const Call &call)
{
    backend.db.run("DELETE FROM subscriptions WHERE sessionId = ?", {call.session.id});
    return Reply::success();
}

} // namespace

void addChannelEndpoints(Api &api)
{
    api.forSignedIn("channel/new", newChannel);
    api.forSignedIn("channel/get", getChannel);
    api.forSignedIn("table/get", getTableName);
    api.forSignedIn("channelfilteruser/add", joinClub);
    api.forSignedIn("channelfilteruser/get", getClubs);
    api.forSignedIn("rooms/get", getRooms);
    api.forSignedIn("room/get", getRoom);
    // The closing slash is part of the path. It must match the row in Fields letter for letter, or
    // the server does not start.
    api.forSignedIn("channels/get/", getTables);
    api.forSignedIn("events/get", getEvents);
    api.forSignedIn("channelevents/subscribe", subscribe);
    api.forSignedIn("channelevents/unsubscribe", unsubscribe);
}
