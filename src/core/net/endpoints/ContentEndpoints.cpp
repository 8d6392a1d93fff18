// Content, contacts, the backend itself, and challenge videos.

#include "core/net/NetworkAPIManager.h"
#include "core/net/RestRequest.h"

#include <QSet>
#include <QUrl>

namespace {

/// Drops the North American country code, so that both ways of writing a number match.
QString withoutCountryCode(const QString &number)
{
    // The length is checked along with the prefix, so that only a full number loses its code:
    // "+12025550123" (12 characters) and "12025550123" (11) both become "2025550123". A number
    // written with spaces, such as "+1 202 555 0123", is 15 characters long and stays as it is.
    const bool hasCode
        = (number.startsWith("+1") && number.size() == 12) || (number.startsWith('1') && number.size() == 11);
    return hasCode ? number.right(10) : number;
}

/// An id as a single path segment, whatever it holds.
QString segment(const QString &id)
{
    // No encoding keeps "." and ".." from being read as steps along the path.
    return id == "." || id == ".." ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The id goes out twice: encoded in the path, where "a/b" becomes "a%2Fb", and as it is in the
// body. The reply's data is not read; onSuccess gets back the very videos that were passed in.
void addChallengeVideos(const char *name, const QString &path, const QString &challengeId, const QList<Video> &videos,
                        Delegate::VideosDelegate onSuccess, Delegate::ErrorDelegate onError)
{
    // Made an array from the start, so that an empty list of videos is sent as [] and not as null.
    Json list = Json::array();
    for (const Video &video : videos)
        list.push_back({{"url", video.url}});
    RestRequest::post(name, path + segment(challengeId))
        .anonymous()
        .body({{"challengeId", challengeId}, {"videos", list}})
        .send(Answer([](const Json &) { return true; }, [=](const Json &) { onSuccess(videos); }), onError);
}

} // namespace

void NetworkAPIManager::getContent(const Json &contentIn, Delegate::ObjectDelegate onSuccess, OnError onError)
{
    // "items" must be an array, but its elements are not checked and it may be empty; the page
    // that reads them has to cope with both.
    RestRequest::post(__func__, "content/get")
        .body(contentIn, BodyLog::AfterAddress)
        .send(asData([](const Json &data) { return Carries::list(data, "items"); }, onSuccess), onError);
}

void NetworkAPIManager::newContent(const Json &contentIn, Delegate::ObjectDelegate onSuccess, OnError onError)
{
    // What follows the last slash of "url" must not be empty: one that ends in "/clip.mp4" passes,
    // one that ends in "/" does not.
    RestRequest::post(__func__, "content/new")
        .body(contentIn, BodyLog::AfterAddress)
        .send(asData([](const Json &data) { return !Parser::getString(data, "url").section('/', -1).isEmpty(); },
                     onSuccess),
              onError);
}

void NetworkAPIManager::setContacts(QList<Contact> &contacts, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    // Shared by all the contacts, so a number that two of them have is sent once, under the name
    // of the first.
    QSet<QString> sent;
    Json entries = Json::array();
    for (Contact &contact : contacts) {
        for (QString &number : contact.phoneNumbers) {
            // Written through the reference, so the caller's own list is changed too, even for
            // numbers that are then skipped. It must come before the lookup in sent, or
            // "+12025550123" and "2025550123" would go as two entries.
            number = withoutCountryCode(number);
            if (number.contains('@') || sent.contains(number))
                continue;
            sent.insert(number);
            entries.push_back({{"n", contact.name}, {"p", number}});
        }
    }
    RestRequest::post(__func__, "contacts/set")
        .body({{"contacts", entries}}, BodyLog::OwnLine)
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::getContacts(Delegate::ContactsDelegate onSuccess, OnError onError)
{
    // One record that does not fit fails the whole reply, while an empty array is a success with
    // no contacts.
    RestRequest::post(__func__, "contacts/get").send(asList("contacts", onSuccess), onError);
}

void NetworkAPIManager::getContactUsers(const QStringList &phones, Delegate::ObjectDelegate onSuccess, OnError onError)
{
    // Each player found comes with the number that found them.
    const auto fits = [](const Json &data) {
        // The records check runs first, so each user is known to fit before its "phone" is looked
        // for. An empty array passes: nobody was found.
        const Json users = Parser::getObject(data, "users");
        return Carries::records<User>(data, "users")
            && std::all_of(users.begin(), users.end(), [](const Json &user) { return Carries::text(user, "phone"); });
    };
    // The phones go out as given. Unlike setContacts, this does not drop the country code.
    RestRequest::post(__func__, "contacts/users")
        .body({{"phones", phones}}, BodyLog::OwnLine)
        .send(asData(fits, onSuccess), onError);
}

void NetworkAPIManager::getConfig(const QString &os, Delegate::StringDelegate onSuccess, OnError onError)
{
    // An empty "appVersion" passes asText and reaches onSuccess.
    RestRequest::post(__func__, "config/get")
        .anonymous()
        .body({{"os", os}})
        .send(asText("appVersion", onSuccess), onError);
}

void NetworkAPIManager::getTime(Delegate::LongDelegate onSuccess, OnError onError)
{
    // The time must be a whole number above zero; 0, a fraction or a text goes to onError.
    RestRequest::get(__func__, "time/get").anonymous().send(asTime("timeInMilliSeconds", onSuccess), onError);
}

void NetworkAPIManager::getNewLaughChallengeVideo(Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "laughchallenge/video/new").anonymous().send(asId("url", onSuccess), onError);
}

void NetworkAPIManager::getNewLaughChallengeChallengeId(Delegate::StringDelegate onSuccess, OnError onError)
{
    // Both kinds of challenge draw their ids from this one path.
    RestRequest::get(__func__, "flinchchallenge/challengeId/new")
        .anonymous()
        .send(asId("challengeId", onSuccess), onError);
}

void NetworkAPIManager::addLaughChallengeVideos(const QString &challengeId, const QList<Video> &videos,
                                                Delegate::VideosDelegate onSuccess, OnError onError)
{
    // The path must end in a slash, since the encoded id is put straight after it. __func__ is
    // passed from here so that the log names this method and not the shared helper.
    addChallengeVideos(__func__, "laughchallenge/videos/add/", challengeId, videos, onSuccess, onError);
}

void NetworkAPIManager::getFlinchChallengeVideos(const QString &challengeId, Delegate::VideosDelegate onSuccess,
                                                 OnError onError)
{
    // For an id of "." or ".." segment() gives nothing, so the path ends at "get/" and does not
    // step to another endpoint.
    RestRequest::get(__func__, "flinchchallenge/videos/get/" + segment(challengeId))
        .anonymous()
        .send(asList("videos", onSuccess), onError);
}

void NetworkAPIManager::getNewFlinchChallengeVideo(Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "flinchchallenge/video/new").anonymous().send(asId("url", onSuccess), onError);
}

void NetworkAPIManager::getNewFlinchChallengeChallengeId(Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "flinchchallenge/challengeId/new")
        .anonymous()
        .send(asId("challengeId", onSuccess), onError);
}

void NetworkAPIManager::addFlinchChallengeVideos(const QString &challengeId, const QList<Video> &videos,
                                                 Delegate::VideosDelegate onSuccess, OnError onError)
{
    // Differs from addLaughChallengeVideos only in the path and the name in the log, so a change
    // to the helper reaches both.
    addChallengeVideos(__func__, "flinchchallenge/videos/add/", challengeId, videos, onSuccess, onError);
}
