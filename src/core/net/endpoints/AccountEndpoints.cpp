// Sign-in, the account, and notifications.

#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/RestRequest.h"

// A success whose "session" is missing, empty or not text reaches onError as an error that
// ReplyError::isUnreachable() accepts, so a page retries it and does not word it as a refusal.
void NetworkAPIManager::connectUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError)
{
    // A sign-in is its session: without one it signs nobody in.
    const auto withSession = [](const Json &data) { return Carries::id(data, "session"); };
    // The RestRequest constructor puts in the cookie of whoever AuthenticationManager::user()
    // holds, so anonymous() has to take it out again. The body stays out of the log, because
    // BodyLog defaults to None.
    RestRequest::post(__func__, "user/connect")
        .anonymous()
        .body(userIn)
        .send(asRecord(onSuccess).also(withSession), onError);
}

void NetworkAPIManager::connectAnonymousUser(Delegate::UserDelegate onSuccess, OnError onError)
{
    // Goes through connectUser, so the session is required here too, and the log calls the request
    // connectUser.
    connectUser({{"version", Config::VERSION_APP}}, onSuccess, onError);
}

void NetworkAPIManager::forgotPassword(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    // asDone looks at no data, so onSuccess gets true or is not called at all; a failure goes to
    // onError.
    RestRequest::post(__func__, "password/forgot").anonymous().body(userIn).send(asDone(onSuccess), onError);
}

void NetworkAPIManager::resetPassword(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError)
{
    // Only the record's own check runs here; the "session" that connectUser also requires is not
    // asked for.
    RestRequest::post(__func__, "password/reset").anonymous().body(userIn).send(asRecord(onSuccess), onError);
}

void NetworkAPIManager::requestEmail(const QString &authId, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "email/request")
        .anonymous()
        .body({{"authId", authId}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::verifyEmail(const QString &authId, const QString &emailCode,
                                    Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "email/verify")
        .anonymous()
        .body({{"authId", authId}, {"emailCode", emailCode}, {"attemptId", attemptId()}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::isUserExists(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    // The log name lacks the last letter of the method's name, so a search of the log for the full
    // name misses the address line. A false flag is still a success and reaches onSuccess as
    // false; a missing one goes to onError.
    RestRequest::post("isUserExist", "user/exists")
        .anonymous()
        .body(userIn)
        .send(asFlag("isUserExists", onSuccess), onError);
}

void NetworkAPIManager::getPhone(Delegate::StringDelegate onSuccess, OnError onError)
{
    // An empty phone passes asText and reaches onSuccess as empty text, so the caller must expect
    // it.
    RestRequest::get(__func__, "phone/get").send(asText("phone", onSuccess), onError);
}

void NetworkAPIManager::setPhone(const QString &phone, const QString &requestId, Delegate::BooleanDelegate onSuccess,
                                 OnError onError)
{
    // The session cookie stays in, which ties the number to the signed-in user; authPhone sends
    // the same two fields without it.
    RestRequest::post(__func__, "phone/set")
        .body({{"phone", phone}, {"requestId", requestId}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::verifyPhone(const QString &phoneCode, Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "phone/verify")
        .body({{"phoneCode", phoneCode}, {"attemptId", attemptId()}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::authPhone(const QString &phone, const QString &requestId, Delegate::BooleanDelegate onSuccess,
                                  OnError onError)
{
    RestRequest::post(__func__, "phone/auth")
        .anonymous()
        .body({{"phone", phone}, {"requestId", requestId}})
        .send(asDone(onSuccess), onError);
}

void NetworkAPIManager::registerPushNotification(const QString &token, Delegate::StringDelegate onSuccess,
                                                 OnError onError)
{
    // asId refuses an empty "arn", so onSuccess gets one that can be handed to
    // deregisterPushNotification.
    RestRequest::post(__func__, "notification/add")
        .body({{"type", getPushNotificationType()}, {"token", token}})
        .send(asId("arn", onSuccess), onError);
}

void NetworkAPIManager::deregisterPushNotification(const QString &arn, Delegate::BooleanDelegate onSuccess,
                                                   OnError onError)
{
    RestRequest::post(__func__, "notification/remove").body({{"arn", arn}}).send(asDone(onSuccess), onError);
}

// Off a phone this is empty, and registerPushNotification still sends the "type" key with it.
QString NetworkAPIManager::getPushNotificationType()
{
    return Device::isPhone() ? Device::GetDevicePlatform() : QString();
}
