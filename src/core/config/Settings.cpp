/*
 * Maps each remembered value to its key in the stores, with flags kept as the integers 1 and 0.
 * Nothing is cached here, so a getter reads the store on each call. The user id and the session
 * token live in different stores but are loaded, saved and cleared as a pair.
 */
#include "core/config/Settings.h"

#include "core/records/User.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/secrets/SecretStore.h"

#include <QDebug>

namespace {

KeyValueStore &store()
{
    return *KeyValueStore::instance();
}

// Saving and clearing both go through here, so that an id is not left beside another user's token.
void saveSession(const QString &userId, const QString &session)
{
    SecretStore::instance()->write(session);
    store().setString("userId", userId);
}

} // namespace

namespace Settings {

bool isAuthenticated()
{
    return store().getInt("isAuthenticated") == 1;
}

void setIsAuthenticated(bool isAuthenticated)
{
    store().setInt("isAuthenticated", isAuthenticated ? 1 : 0);
}

void loadUserSession(User &user)
{
    user.userId = store().getString("userId");
    user.session = SecretStore::instance()->read();
    // Only the id is logged; the token must stay out of the log.
    qInfo().noquote() << "[Settings] loadUserSession userId:" << user.userId;
}

void saveUserSession(const User &user)
{
    saveSession(user.userId, user.session);
}

void clearUserSession()
{
    // Clearing writes empty texts over both values.
    saveSession({}, {});
}

QString getDeviceToken()
{
    return store().getString("deviceToken");
}

void setDeviceToken(const QString &deviceToken)
{
    store().setString("deviceToken", deviceToken);
}

QString getPushNotificationArn()
{
    return store().getString("pushNotificationArn");
}

void setPushNotificationArn(const QString &pushNotificationArn)
{
    store().setString("pushNotificationArn", pushNotificationArn);
}

bool getIsPushInit()
{
    const bool isPushInit = store().getInt("isPushInit") == 1;
    qInfo() << "[Settings] getIsPushInit:" << (isPushInit ? "True" : "False");
    return isPushInit;
}

void setIsPushInit(bool isPushInit)
{
    store().setInt("isPushInit", isPushInit ? 1 : 0);
}

bool getIsRequestPushInit()
{
    return store().getInt("isRequestPushInit") == 1;
}

void setisRequestPushInit(bool isRequestPushInit)
{
    store().setInt("isRequestPushInit", isRequestPushInit ? 1 : 0);
}

bool getIsInvitesOn()
{
    // The default of 1 keeps invites on until the player first switches them off.
    return store().getInt("isInvitesOn", 1) == 1;
}

void setIsInvitesOn(bool isInvitesOn)
{
    store().setInt("isInvitesOn", isInvitesOn ? 1 : 0);
}

} // namespace Settings
