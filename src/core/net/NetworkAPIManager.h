#pragma once

#include "core/net/Delegate.h"

/// The app's only client of the backend: its socket, its REST endpoints and the upload to the storage.
///
/// An endpoint returns at once, and later runs exactly one of its two callbacks, unless their owner has gone. The
/// error is the backend's own text, or "connection error" when no reply came. Keys in braces name what the body takes.
/// Every reply, and every socket, tells the watchdog whether the backend serves.
class NetworkAPIManager
{
public:
    using OnError = Delegate::ErrorDelegate;

    static NetworkAPIManager *instance();

    // The socket, which SocketConnection looks after.

    /// Opens a new socket that announces `channelId`, unless one is opening already or nobody is signed in.
    static void connect(const QString &channelId, bool isReconnect);
    static void disconnect();
    static void updateChannel(const QString &channelId, const QString &roomId);
    /// The message is lost unless the socket is open. With no socket at all, this starts a connect.
    static void sendEvent(const QString &action, const Json &data);

    // Addresses, and the envelope {"r", "e", "data"} of a reply.

    static QString getUrlAPIApp(const QString &endpoint);
    static QString getUrlS3Bucket(const QString &bucket);
    static bool isError(const Json &reply);
    static QString getError(const Json &reply);
    /// The same on every request of this run, and known to no other device: a one-time code sent again with it, after
    /// an answer was lost, is known by the backend as the same asking and taken again.
    static QString attemptId();
    static Json getData(const Json &reply);

    // The storage.

    /// Sends one file straight to the bucket, under a policy that is signed here.
    static void uploadBytes(const QString &bucket, const QString &directory, const QString &filename,
                            const QByteArray &fileBytes, const QString &contentType,
                            Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static QByteArray getSignatureKey(const QString &key, const QString &dateStamp, const QString &regionName,
                                      const QString &serviceName);
    static QByteArray HmacSHA256(const QString &data, const QByteArray &key);
    static QString ToHex(const QByteArray &bytes);

    // Users, friends, invitations, blocks and messages.

    /// {"userId"}
    static void getUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError = {});
    /// {"search"}
    static void getUsers(const Json &userIn, Delegate::UsersDelegate onSuccess, OnError onError = {});
    /// Suggested friends.
    static void getConnectedUsers(Delegate::UsersDelegate onSuccess, OnError onError = {});
    /// Takes the fields to change and gives the stored profile.
    static void setUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError = {});
    /// {"invitedUserId"}
    static void inviteFriend(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"invitingUserId", "isAcceptInvite"}
    static void setInvite(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void getInvites(Delegate::UsersDelegate onSuccess, OnError onError = {});
    /// {"friendUserId"}
    static void removeFriend(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void getFriends(Delegate::UsersDelegate onSuccess, OnError onError = {});
    static void setConnectionChannelId(const QString &connectionId, const QString &channelId,
                                       Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void addBlock(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void getBlocks(Delegate::UsersDelegate onSuccess, OnError onError = {});
    static void removeBlock(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void isBlockedBy(const QString &blockUserId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void flagUser(const QString &flagUserId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"wavedUserId"}
    static void waveUser(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"toUserId", "message"}
    static void sendMessage(const Json &messageIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void removeMessage(const QString &messageId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"fromUserId"}
    static void getMessages(const Json &messageIn, Delegate::MessagesDelegate onSuccess, OnError onError = {});

    // Channels, rooms and clubs.

    /// The ids are joined with commas.
    static void subscribeChannelEvents(const QString &channelIds, Delegate::BooleanDelegate onSuccess,
                                       OnError onError = {});
    static void unsubscribeChannelEvents(Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"userId"}; gives the id of the channel that user is in.
    static void getChannel(const Json &userIn, Delegate::StringDelegate onSuccess, OnError onError = {});
    static void newChannel(Delegate::StringDelegate onSuccess, OnError onError = {});
    /// The name of the club's table with this id; a failure for any other channel.
    static void getTableName(const QString &channelId, Delegate::StringDelegate onSuccess, OnError onError = {});
    /// {"channelFilter"}, or nothing.
    static void getChannels(const Json &channelIn, Delegate::ChannelsDelegate onSuccess, OnError onError = {});
    static void addChannel(const Channel &channelIn, Delegate::StringDelegate onSuccess, OnError onError = {});
    static void removeChannel(const Channel &channelIn, Delegate::StringDelegate onSuccess, OnError onError = {});
    /// {"roomFilter"}, or nothing.
    static void getRooms(const Json &roomIn, Delegate::RoomsDelegate onSuccess, OnError onError = {});
    /// {"roomId"}
    static void getRoom(const Json &roomIn, Delegate::RoomDelegate onSuccess, OnError onError = {});
    /// Joins the club.
    static void addChannelFilterUser(const ChannelFilter &channelFilter, Delegate::BooleanDelegate onSuccess,
                                     OnError onError = {});
    static void getChannelFiltersByUserId(Delegate::ChannelFiltersDelegate onSuccess, OnError onError = {});
    /// {"eventFilter"}, or nothing.
    static void getClubEvents(const Json &eventIn, Delegate::ChatEventsDelegate onSuccess, OnError onError = {});

    // Content, contacts, the backend itself, and challenge videos.

    /// {"contentId"}
    static void getContent(const Json &contentIn, Delegate::ObjectDelegate onSuccess, OnError onError = {});
    /// {"bucket", "extension"}; the result's "url" is the address reserved for the file.
    static void newContent(const Json &contentIn, Delegate::ObjectDelegate onSuccess, OnError onError = {});
    /// Sends each number once. Shortens "+1" numbers, in `contacts` too.
    static void setContacts(QList<Contact> &contacts, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void getContacts(Delegate::ContactsDelegate onSuccess, OnError onError = {});
    /// "users": those of the players whom the player knows who have one of these numbers, each with its "phone".
    static void getContactUsers(const QStringList &phones, Delegate::ObjectDelegate onSuccess, OnError onError = {});
    /// Gives the current app version.
    static void getConfig(const QString &os, Delegate::StringDelegate onSuccess, OnError onError = {});
    /// The backend's clock, in milliseconds since 1970.
    static void getTime(Delegate::LongDelegate onSuccess, OnError onError = {});
    static void getNewLaughChallengeVideo(Delegate::StringDelegate onSuccess, OnError onError = {});
    static void getNewLaughChallengeChallengeId(Delegate::StringDelegate onSuccess, OnError onError = {});
    static void addLaughChallengeVideos(const QString &challengeId, const QList<Video> &videos,
                                        Delegate::VideosDelegate onSuccess, OnError onError = {});
    static void getFlinchChallengeVideos(const QString &challengeId, Delegate::VideosDelegate onSuccess,
                                         OnError onError = {});
    static void getNewFlinchChallengeVideo(Delegate::StringDelegate onSuccess, OnError onError = {});
    static void getNewFlinchChallengeChallengeId(Delegate::StringDelegate onSuccess, OnError onError = {});
    static void addFlinchChallengeVideos(const QString &challengeId, const QList<Video> &videos,
                                         Delegate::VideosDelegate onSuccess, OnError onError = {});

    // Sign-in, the account, and notifications.

    /// Every kind of sign-in. Screens go through AuthenticationManager.
    static void connectUser(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError = {});
    static void connectAnonymousUser(Delegate::UserDelegate onSuccess, OnError onError = {});
    /// {"authId"}
    static void forgotPassword(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// {"authId", "authToken", "emailCode"}
    static void resetPassword(const Json &userIn, Delegate::UserDelegate onSuccess, OnError onError = {});
    static void requestEmail(const QString &authId, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void verifyEmail(const QString &authId, const QString &emailCode, Delegate::BooleanDelegate onSuccess,
                            OnError onError = {});
    /// {"authId"} or {"username"}
    static void isUserExists(const Json &userIn, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void getPhone(Delegate::StringDelegate onSuccess, OnError onError = {});
    /// Has a code sent that ties the number to the signed-in account.
    static void setPhone(const QString &phone, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    static void verifyPhone(const QString &phoneCode, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// Has a sign-in code sent.
    static void authPhone(const QString &phone, Delegate::BooleanDelegate onSuccess, OnError onError = {});
    /// Gives the registration id.
    static void registerPushNotification(const QString &token, Delegate::StringDelegate onSuccess,
                                         OnError onError = {});
    static void deregisterPushNotification(const QString &arn, Delegate::BooleanDelegate onSuccess,
                                           OnError onError = {});
    static QString getPushNotificationType();
};
