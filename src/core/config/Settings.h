#pragma once

#include <QString>

struct User;

/// What the app remembers between runs. The session token is in the SecretStore, the rest in the KeyValueStore.
namespace Settings {

bool isAuthenticated();
void setIsAuthenticated(bool isAuthenticated);

/// Reads the saved user id and session token into `user`.
void loadUserSession(User &user);
void saveUserSession(const User &user);
void clearUserSession();

QString getDeviceToken();
void setDeviceToken(const QString &deviceToken);

QString getPushNotificationArn();
void setPushNotificationArn(const QString &pushNotificationArn);

/// Whether the player has notifications switched on.
bool getIsPushInit();
void setIsPushInit(bool isPushInit);

bool getIsRequestPushInit();
void setisRequestPushInit(bool isRequestPushInit);

/// Whether a friend request pops up when it comes. Either way it waits in the list of requests.
bool getIsInvitesOn();
void setIsInvitesOn(bool isInvitesOn);

} // namespace Settings
