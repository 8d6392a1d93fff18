/*
 * Holds the table of the keys that each endpoint takes and checks a request body against its row.
 * The check first goes through the keys that were sent, for unknown names and wrong shapes, and
 * then through the row, for required keys that are absent. It stops at the first fault and words
 * it for the sender. Lists of objects are checked by the same function, called again for each
 * object.
 */
#include "server/api/Fields.h"

#include <QHash>

#include <algorithm>

namespace {

using Fields::Field;
using Fields::List;
using Fields::Shape;

constexpr bool Required = true;

// One contact of the address book: the app sends the name too, which is not kept.
const List Contact = {{"n"}, {"p", Shape::Text, Required}};

// A field with only a name is an optional text. An empty row still counts as a row, and it refuses
// every key. Paths are compared exactly, closing slash included.
const QHash<QString, List> Endpoints = {
    // Open to anyone. The app starts with the sign-in it kept, or with none, and sends its version either way.
    {"config/get", {{"os"}}},
    {"time/get", {}},
    {"user/connect",
     {{"authType"}, {"authAction"}, {"authId"}, {"authToken"}, {"userId"}, {"session"}, {"version"}, {"attemptId"}}},
    {"user/exists", {{"authId"}, {"username"}}},
    {"password/forgot", {{"authId", Shape::Text, Required}}},
    {"password/reset",
     {{"authId", Shape::Text, Required}, {"authToken", Shape::Text, Required}, {"emailCode", Shape::Text, Required}}},
    {"email/request", {{"authId", Shape::Text, Required}}},
    {"email/verify", {{"authId", Shape::Text, Required}, {"emailCode", Shape::Text, Required}, {"attemptId"}}},
    {"phone/auth", {{"phone", Shape::Text, Required}}},
    // Signed in: reads. The lobby asks for its club's rooms, tables and events with no club while it has none.
    {"user/get", {{"userId", Shape::Text, Required}}},
    {"users/get", {{"search"}}},
    {"users/connected/get", {}},
    {"friends/get", {}},
    {"invites/get", {}},
    {"blocks/get", {}},
    {"messages/get", {{"fromUserId", Shape::Text, Required}}},
    {"channel/get", {{"userId", Shape::Text, Required}}},
    {"table/get", {{"channelId", Shape::Text, Required}}},
    {"channelfilteruser/get", {}},
    {"rooms/get", {{"roomFilter"}}},
    {"room/get", {{"roomId", Shape::Text, Required}}},
    {"channels/get/", {{"channelFilter"}}},
    {"events/get", {{"eventFilter"}}},
    {"content/get", {{"contentId", Shape::Text, Required}}},
    {"contacts/users", {{"phones", Shape::Texts, Required}}},
    // Signed in: writes. A profile is saved a field or a few at a time.
    {"user/set", {{"userId"}, {"username"}, {"name"}, {"age", Shape::TextOrWhole}, {"ageTimeStamp"}, {"urlPhoto"}}},
    {"contacts/set", {{"contacts", Shape::Records, Required, &Contact}}},
    {"notification/add", {{"type"}, {"token", Shape::Text, Required}}},
    {"notification/remove", {{"arn", Shape::Text, Required}}},
    {"phone/set", {{"phone", Shape::Text, Required}}},
    {"phone/verify", {{"phoneCode", Shape::Text, Required}, {"attemptId"}}},
    {"friend/invite", {{"invitedUserId", Shape::Text, Required}}},
    {"invite/set", {{"invitingUserId", Shape::Text, Required}, {"isAcceptInvite", Shape::Flag, Required}}},
    {"friend/remove", {{"friendUserId", Shape::Text, Required}}},
    {"block/add", {{"blockUserId", Shape::Text, Required}}},
    {"block/remove", {{"blockUserId", Shape::Text, Required}}},
    {"user/wave", {{"wavedUserId", Shape::Text, Required}}},
    {"message/send", {{"toUserId", Shape::Text, Required}, {"message", Shape::Text, Required}, {"clientId"}}},
    {"channel/new", {}},
    {"channelfilteruser/add", {{"channelFilter", Shape::Text, Required}}},
    {"channelevents/subscribe", {{"channelIds", Shape::Text, Required}}},
    {"channelevents/unsubscribe", {}},
    {"content/new", {{"bucket", Shape::Text, Required}, {"extension", Shape::Text, Required}}},
};

// A JSON null fits no shape, so an optional key must be left out rather than sent as null.
bool hasShape(const Field &field, const Json &value)
{
    switch (field.shape) {
    case Shape::Text:
        return value.is_string();
    case Shape::Flag:
        return value.is_boolean();
    case Shape::TextOrWhole:
        // Goes by how the number is written: 18 passes, 18.0 is a floating-point value and does
        // not.
        return value.is_string() || value.is_number_integer();
    case Shape::Texts:
        // An empty list passes here and for Records, so an endpoint that needs an entry must check
        // for one itself.
        return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json &v) { return v.is_string(); });
    case Shape::Records:
        // Looks only at the kind of each entry. The keys inside are left to faultIn.
        return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json &v) { return v.is_object(); });
    }
    // Neither switch has a default, so a compiler that warns of unhandled enum values points to
    // both when a shape is added.
    return false;
}

// The words must fit behind "must be", as in "age must be a text or a whole number".
QString shapeName(const Field &field)
{
    switch (field.shape) {
    case Shape::Text:
        return "a text";
    case Shape::Flag:
        return "true or false";
    case Shape::TextOrWhole:
        return "a text or a whole number";
    case Shape::Texts:
        return "a list of texts";
    case Shape::Records:
        return "a list of objects";
    }
    return {};
}

} // namespace

const List *Fields::ofEndpoint(const QString &path)
{
    const auto found = Endpoints.constFind(path);
    // The pointer leads into the constant table, so it stays valid while the program runs. Null
    // means that the path has no row.
    return found == Endpoints.cend() ? nullptr : &*found;
}

QStringList Fields::endpoints()
{
    // In no particular order. The start-up check uses these to find rows that belong to no route.
    return Endpoints.keys();
}

// The body must be an object. The caller sees to that for the outer one, and the shape check for
// those in a list.
QString Fields::faultIn(const List &fields, const Json &body)
{
    for (const auto &[key, value] : body.items()) {
        const QString name = QString::fromStdString(key);
        const auto field = std::find_if(fields.cbegin(), fields.cend(), [&](const Field &f) { return f.name == name; });
        if (field == fields.cend())
            return "unknown key: " + name;
        // Must come before the step into the records, which counts on a list that holds only
        // objects.
        if (!hasShape(*field, value))
            return QString("%1 must be %2").arg(name, shapeName(*field));
        if (field->records) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Faults gain their place on the way out, counted from 0: when the second contact
                // lacks its number, the text is "contacts[1]: missing key: p".
                if (const QString fault = faultIn(*field->records, value[i]); !fault.isEmpty())
                    return QString("%1[%2]: %3").arg(name).arg(i).arg(fault);
            }
        }
    }
    for (const Field &field : fields) {
        // Only presence counts: a required text may still be empty, and the endpoint has to deal
        // with that. As this pass comes second, {"authId": 5} sent to email/verify is told of the
        // wrong shape, not of the missing emailCode.
        if (field.isRequired && !body.contains(field.name.toStdString()))
            return "missing key: " + field.name;
    }
    return {};
}
