#include "server/Backend.h"
#include "server/api/Api.h"

#include <QDateTime>

namespace {

constexpr qsizetype MaxMessageLength = 10'000;
constexpr qsizetype MaxClientIdLength = 64;
constexpr qsizetype MessagesADay = 1'000;

Json messagesWhere(Backend &backend, const char *clause, const QVariantList &values)
{
    static const QString select = QStringLiteral(
        "SELECT messages.*, name, username, photo FROM messages JOIN users ON users.id = fromId WHERE ");
    Json messages = Json::array();
    for (const Database::Row &row : backend.db.rows(select + clause, values)) {
        messages.push_back({
            {"messageId", row.text("id")},
            {"fromUserId", row.text("fromId")},
            {"toUserId", row.text("toId")},
            {"name", row.text("name")},
            {"username", row.text("username")},
            {"urlPhoto", backend.urls.photo(row.text("photo"))},
            {"message", row.text("message")},
            {"timestamp", row.text("timestamp")},
        });
    }
    return messages;
}

void markRead(Backend &backend, const QString &readerId, const QString &fromId)
{
    backend.db.run("UPDATE messages SET isRead = 1 WHERE toId = ? AND fromId = ? AND NOT isRead", {readerId, fromId});
}

Reply sendMessage(Backend &backend, const Call &call)
{
    const QString toId = call.text("toUserId");
    if (!backend.relations.canReach(call.userId(), toId))
        return Reply::failure("you can't write to that user");
    if (!Input::member(call.body, "message").is_string() || call.text("message").size() > MaxMessageLength)
        return Reply::failure("not a valid message");
    // What one account may write to the disk in a day: a thousand of the longest messages.
    const QString since = QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODateWithMs);
    const qint64 writtenToday = backend.db
                                    .text("SELECT coalesce(sum(length(message)), 0) FROM messages "
                                          "WHERE fromId = ? AND timestamp > ?",
                                          {call.userId(), since})
                                    .toLongLong();
    if (writtenToday + call.text("message").size() > MaxMessageLength * MessagesADay)
        return Reply::failure("you have written too much today; try again tomorrow");

    // An app that heard no answer sends the message again under the id that it gave it: it is kept once.
    const QString clientId = call.text("clientId");
    if (clientId.size() > MaxClientIdLength)
        return Reply::failure("not a valid message");
    if (!clientId.isEmpty()
        && !backend.db.texts("SELECT id FROM messages WHERE fromId = ? AND clientId = ?", {call.userId(), clientId})
                .isEmpty())
        return Reply::success();

    // The app sorts by this text, which this form keeps in the order of time.
    const QString timestamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    backend.db.run("INSERT INTO messages (fromId, toId, message, timestamp, clientId) VALUES (?, ?, ?, ?, ?)",
                   {call.userId(), toId, call.text("message"), timestamp, clientId});
    Json event = messagesWhere(backend, "messages.id = last_insert_rowid()", {})[0];
    event["state"] = "message";
    // Messages that arrive in an open conversation are never fetched, so an answer is the only sign that they were
    // read.
    markRead(backend, call.userId(), toId);
    // The sender's other devices show it too, in a conversation that is open there.
    return Reply::success().then([=, &backend] {
        backend.presence.notify(toId, "message", event);
        backend.presence.notify(call.userId(), "message", event, call.session.id);
    });
}

Reply getMessages(Backend &backend, const Call &call)
{
    const QString otherId = call.text("fromUserId");
    markRead(backend, call.userId(), otherId);
    const Json messages
        = messagesWhere(backend, "(toId = ? AND fromId = ?) OR (toId = ? AND fromId = ?) ORDER BY messages.id",
                        {call.userId(), otherId, otherId, call.userId()});
    return Reply::success({{"messages", messages}});
}

} // namespace

void addMessageEndpoints(Api &api)
{
    api.forSignedIn("message/send", sendMessage);
    api.forSignedIn("messages/get", getMessages);
}
