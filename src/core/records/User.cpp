/*
 * Gives `User` its own `parse`, `fits` and `getDictionary`, which hide those of `Record`. All
 * three run the key list in `fields`, with a reader, a checker or a writer, so a new JSON field
 * needs its line there.
 */
#include "core/records/User.h"

namespace {

void fields(auto &self, auto field)
{
    field("userId", self.userId);
    field("channelId", self.channelId);
    field("username", self.username);
    field("name", self.name);
    field("latitude", self.latitude);
    field("longitude", self.longitude);
    field("urlPhoto", self.urlPhoto);
    field("session", self.session);
    field("email", self.email);
    field("gender", self.gender);
    field("age", self.age);
    field("ageTimeStamp", self.ageTimeStamp);
    field("friends", self.friends);
    field("followers", self.followers);
    field("likes", self.likes);
    field("views", self.views);
    field("messages", self.messages);
    field("posts", self.posts);
    field("credits", self.credits);
    field("isFollowing", self.isFollowing);
    field("isFriend", self.isFriend);
    field("isOnline", self.isOnline);
    field("isInvite", self.isInvite);
    field("isInvited", self.isInvited);
    field("about", self.about);
    field("link", self.link);
    field("appVersioniOS", self.appVersioniOS);
    field("appVersionAndroid", self.appVersionAndroid);
}

} // namespace

void User::parse(const Json &obj)
{
    if (!obj.is_object())
        return;
    // The reader empties `session` when its key is absent. With "a1" held, an object without a
    // session leaves "a1", and one with "b2" replaces it.
    const QString earlierSession = session;
    fields(*this, FieldReader{obj});
    if (session.isEmpty())
        session = earlierSession;
}

bool User::fits(const Json &obj)
{
    // The checker lets a missing or null key pass, so the id and both names are asked for here.
    bool fits = obj.is_object() && !Parser::getString(obj, idKey).isEmpty()
        && Parser::getObject(obj, "username").is_string() && Parser::getObject(obj, "name").is_string();
    if (const User none; fits)
        fields(none, FieldChecker{obj, fits});
    return fits;
}

Json User::getDictionary() const
{
    // The writer skips empty strings, so the id is set first: a default user gives {"userId":""}.
    Json dictionary = {{"userId", userId}};
    fields(*this, FieldWriter{dictionary});
    return dictionary;
}

QString User::toLogText() const
{
    Json dictionary = getDictionary();
    // Erases from the copy, so the user keeps the session.
    dictionary.erase("session");
    return toText(dictionary);
}

bool User::isEqual(const User &userIn) const
{
    // The tuples hold references, so the lambda has to take its user by reference; a copy would be
    // gone before the comparison.
    const auto shown = [](const User &user) {
        return std::tie(user.userId, user.channelId, user.isOnline, user.isFriend, user.isInvited, user.name,
                        user.username, user.urlPhoto);
    };
    return shown(*this) == shown(userIn);
}

Json User::getUserIdSession() const
{
    Json dictionary = {{"userId", userId}};
    FieldWriter{dictionary}("session", session);
    return dictionary;
}
