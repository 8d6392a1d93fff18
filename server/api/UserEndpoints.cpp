#include "platform/base/Names.h"
#include "platform/base/Usernames.h"
#include "server/Backend.h"
#include "server/api/Api.h"
#include "server/api/Identifiers.h"
#include "server/common/Secrets.h"

#include <QDateTime>

#include <algorithm>

namespace {

constexpr qsizetype MaxTimeStampLength = 64;
// An address book larger than any phone's.
constexpr std::size_t MaxContacts = 5'000;
// The devices of one player, with room for those replaced.
constexpr int MaxPushRegistrations = 10;
constexpr qsizetype MaxPushTokenLength = 4096;

// The push services issue tokens of letters, digits and a few signs, and the app names one of two services, or none.
bool isPushRegistration(const QString &type, const QString &token)
{
    static const QString signs = QStringLiteral(":_-.");
    const auto isTokenCharacter
        = [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || signs.contains(c)); };
    return QStringList{"ios", "android", ""}.contains(type) && !token.isEmpty() && token.size() <= MaxPushTokenLength
        && std::all_of(token.begin(), token.end(), isTokenCharacter);
}

Reply getUser(Backend &backend, const Call &call)
{
    // Whoever blocked the player is nobody to them, as in every list.
    const QString userId = call.text("userId");
    const Json user
        = backend.relations.hasBlocked(userId, call.userId()) ? Json() : backend.users.one(call.userId(), userId);
    return user.is_null() ? Reply::failure("no such user") : Reply::success(user);
}

Reply searchUsers(Backend &backend, const Call &call)
{
    const QString search = call.text("search").trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
    if (search.isEmpty())
        return Reply::success({{"users", Json::array()}});
    const Json users = backend.users.where(call.userId(), R"(
        user.role = 'player' AND user.id != viewer.id AND NOT hasBlock
        AND (instr(user.usernameKey, ?) OR instr(user.nameKey, ?))
        ORDER BY user.usernameKey != ?, user.usernameKey LIMIT 50)",
                                           {search, search, search});
    return Reply::success({{"users", users}});
}

// Friends of friends, club mates, and those who have the player in their address book. Not those in the player's own
// address book: that would tell anybody whose number they had typed in. The app drops the country code 1 from contacts.
Reply suggestUsers(Backend &backend, const Call &call)
{
    const Json users = backend.users.where(call.userId(), R"(
        user.id IN (
            SELECT theirs.otherId FROM friends AS mine JOIN friends AS theirs ON theirs.userId = mine.otherId
                WHERE mine.userId = viewer.id
            UNION SELECT mate.userId FROM clubMembers AS me JOIN clubMembers AS mate USING (club)
                WHERE me.userId = viewer.id
            UNION SELECT userId FROM contacts WHERE viewer.phone IN (contacts.phone, '1' || contacts.phone))
        AND user.id != viewer.id AND user.username IS NOT NULL AND NOT isFriend AND NOT hasBlock
        ORDER BY friendCount DESC, user.usernameKey LIMIT 20)");
    return Reply::success({{"users", users}});
}

QString photoName(const Call &call)
{
    return call.text("urlPhoto").section('/', -1);
}

// The sign-up page sends the age as it was typed, and an empty text when only its toggle was used. It takes only a
// whole number from 13 to 120, read as the page reads it.
constexpr int YoungestAge = 13;
constexpr int OldestAge = 120;

struct Age
{
    bool isFit = true;
    std::optional<int> years;
};

Age ageOf(const Call &call)
{
    const Json &age = Input::member(call.body, "age");
    if (age.is_null() || (age.is_string() && call.text("age").isEmpty()))
        return {};
    bool isNumber = false;
    const int years = age.is_number_integer() ? toText(age).toInt(&isNumber) : call.text("age").toInt(&isNumber);
    if (!isNumber || years < YoungestAge || years > OldestAge)
        return {false};
    return {true, years};
}

// When the age was given, as the app writes a time. Empty leaves it as it was.
bool isTimeStamp(const Call &call)
{
    const Json &time = Input::member(call.body, "ageTimeStamp");
    const QString text = call.text("ageTimeStamp");
    return time.is_null()
        || (time.is_string()
            && (text.isEmpty()
                || (text.size() <= MaxTimeStampLength && QDateTime::fromString(text, Qt::ISODateWithMs).isValid())));
}

QString faultInProfile(Backend &backend, const Call &call)
{
    if (call.body.contains("userId") && call.text("userId") != call.userId())
        return "that is not your account";
    if (call.body.contains("username")) {
        const QString key = Identifiers::usernameKey(call.text("username"));
        // An account from before the rule may keep the username that it has.
        const bool isKept = !key.isEmpty()
            && backend.db.exists("SELECT 1 FROM users WHERE usernameKey = ? AND id = ?", {key, call.userId()});
        if (!isKept && !isUsername(call.text("username")))
            return "not a valid username";
        if (backend.db.exists("SELECT 1 FROM users WHERE usernameKey = ? AND id != ?", {key, call.userId()}))
            return "the username is taken";
    }
    if (call.body.contains("name") && !Names::isFit(Names::composed(call.text("name"))))
        return "not a valid name";
    if (!ageOf(call).isFit)
        return "not a valid age: a whole number from 13 to 120";
    if (!isTimeStamp(call))
        return "not a valid time";
    // Every friend's app fetches this address, so it can't be one of the user's choosing.
    if (call.body.contains("urlPhoto") && !backend.bucket.isUploadedBy(photoName(call), call.userId()))
        return "not a photo that you uploaded";
    return {};
}

Reply setUser(Backend &backend, const Call &call)
{
    if (const QString fault = faultInProfile(backend, call); !fault.isEmpty())
        return Reply::failure(fault);

    Database &db = backend.db;
    const QString &userId = call.userId();
    if (const QString username = call.text("username"); !username.isEmpty())
        db.run("UPDATE users SET username = ?, usernameKey = ? WHERE id = ?",
               {username, Identifiers::usernameKey(username), userId});
    if (const QString name = Names::composed(call.text("name")); !name.isEmpty())
        db.run("UPDATE users SET name = ?, nameKey = ? WHERE id = ?", {name, name.toCaseFolded(), userId});
    if (const QString photo = photoName(call); !photo.isEmpty())
        db.run("UPDATE users SET photo = ? WHERE id = ?", {photo, userId});
    if (const std::optional<int> years = ageOf(call).years)
        db.run("UPDATE users SET age = ? WHERE id = ?", {*years, userId});
    if (const QString time = call.text("ageTimeStamp"); !time.isEmpty())
        db.run("UPDATE users SET ageTimeStamp = ? WHERE id = ?", {time, userId});
    // The player's other devices show the profile as it is now, and everyone else who may meet the player what they
    // show of anyone.
    const Json record = backend.users.one(userId, userId);
    const bool isSeenChanged
        = call.body.contains("name") || call.body.contains("username") || call.body.contains("urlPhoto");
    return Reply::success(record).then([=, &backend, sessionId = call.session.id] {
        backend.presence.notify(userId, "profile", record, sessionId);
        if (isSeenChanged) {
            backend.presence.notifyOthers(userId, "person",
                                          {{"userId", userId},
                                           {"name", record["name"]},
                                           {"username", record["username"]},
                                           {"urlPhoto", record["urlPhoto"]}});
        }
    });
}

// Suggestions need only the numbers, so the names are not kept.
Reply setContacts(Backend &backend, const Call &call)
{
    const Json &contacts = Input::member(call.body, "contacts");
    if (!contacts.is_array() || contacts.size() > MaxContacts)
        return Reply::failure(QString("no list of at most %1 contacts").arg(MaxContacts));
    Json phones = Json::array();
    for (const Json &contact : contacts)
        phones.push_back(Identifiers::phoneKey(Input::text(contact, "p")));

    backend.db.run("DELETE FROM contacts WHERE userId = ?", {call.userId()});
    backend.db.run("INSERT OR IGNORE INTO contacts SELECT ?, value FROM json_each(?) WHERE value != ''",
                   {call.userId(), toText(phones)});
    return Reply::success();
}

// Which numbers of the player's address book belong to players whom the player knows already: friends, and those who
// have the player's number in their own address book. Anybody else's number stays untold, as in the suggestions. Each
// comes back with the number as it was sent, so that the app can tell which contact it is.
Reply contactUsers(Backend &backend, const Call &call)
{
    const Json &phones = Input::member(call.body, "phones");
    if (!phones.is_array() || phones.size() > MaxContacts)
        return Reply::failure("no list of numbers");
    QStringList sentKeys;
    Json keys = Json::array();
    for (const Json &phone : phones) {
        sentKeys.append(Identifiers::phoneKey(phone.is_string() ? phone.get<QString>() : QString()));
        if (!sentKeys.last().isEmpty()) {
            keys.push_back(sentKeys.last());
            keys.push_back("1" + sentKeys.last());
        }
    }
    // One query for the whole list: a query for each number held the server for a second.
    const Json found = backend.users.where(call.userId(), R"(
        user.phone IN (SELECT value FROM json_each(?)) AND user.id != viewer.id AND user.username IS NOT NULL
        AND NOT hasBlock
        AND (isFriend OR user.id IN (SELECT userId FROM contacts WHERE viewer.phone IN (contacts.phone, '1' || contacts.phone))))",
                                           {toText(keys)});
    QHash<QString, Json> byPhone;
    for (const Json &user : found)
        byPhone.insert(backend.db.text("SELECT phone FROM users WHERE id = ?", {user["userId"].get<QString>()}), user);

    Json users = Json::array();
    for (qsizetype i = 0; i < sentKeys.size(); ++i) {
        for (const QString &stored : {sentKeys[i], "1" + sentKeys[i]}) {
            if (sentKeys[i].isEmpty() || !byPhone.contains(stored))
                continue;
            Json user = byPhone.value(stored);
            user["phone"] = phones[size_t(i)];
            users.push_back(user);
        }
    }
    return Reply::success({{"users", users}});
}

// Registrations are kept, though this server has no push service to deliver through.
Reply addNotification(Backend &backend, const Call &call)
{
    if (!isPushRegistration(call.text("type"), call.text("token")))
        return Reply::failure("no device token of a push service");
    // A token is known to whoever saw it pass, so it names the device only for the account that has it already.
    if (backend.db.exists("SELECT 1 FROM pushRegistrations WHERE token = ? AND userId != ?",
                          {call.text("token"), call.userId()}))
        return Reply::failure("the device is registered to another account");
    const QString arn = Secrets::token();
    backend.db.run("INSERT OR REPLACE INTO pushRegistrations VALUES (?, ?, ?, ?)",
                   {arn, call.userId(), call.text("type"), call.text("token")});
    // A device that was replaced never says so: the oldest registrations make room.
    backend.db.run("DELETE FROM pushRegistrations WHERE rowid IN (SELECT rowid FROM pushRegistrations WHERE userId = ? "
                   "ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                   {call.userId(), MaxPushRegistrations});
    return Reply::success({{"arn", arn}});
}

Reply removeNotification(Backend &backend, const Call &call)
{
    const int removed = backend.db.run("DELETE FROM pushRegistrations WHERE arn = ? AND userId = ?",
                                       {call.text("arn"), call.userId()});
    return removed > 0 ? Reply::success() : Reply::failure("no such registration");
}

} // namespace

void addUserEndpoints(Api &api)
{
    api.forSignedIn("user/get", getUser);
    api.forSignedIn("users/get", searchUsers);
    api.forSignedIn("users/connected/get", suggestUsers);
    api.forSignedIn("user/set", setUser);
    api.forSignedIn("contacts/set", setContacts);
    api.forSignedIn("contacts/users", contactUsers);
    api.forSignedIn("notification/add", addNotification);
    api.forSignedIn("notification/remove", removeNotification);
}
