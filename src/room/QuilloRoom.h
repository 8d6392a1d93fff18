#pragma once

#include "core/net/Delegate.h"
#include "platform/engine/Component.h"
#include "room/tiles/PlayerTile.h"
#include "startup/StartupHosts.h"

#include <QStringList>
#include <QVariantMap>

class ChannelJoin;
class ChannelMoves;
class FramePush;
class RoomMembers;

/// The live video room: the one channel that this device is in, and who else is there.
///
/// A player is known by a uid, the video channel's number for them as decimal text. It changes with every join.
class QuilloRoom : public Component, public Published<QuilloRoom>, public StartupRoom
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selfuid READ selfuid NOTIFY selfuidChanged)
    Q_PROPERTY(QStringList uids READ uids NOTIFY uidsChanged)
    Q_PROPERTY(QVariantMap hostSurfaces READ _hostSurfaces NOTIFY uidsChanged)
    Q_PROPERTY(QVariantMap userIdsByUid READ _userIdsByUid NOTIFY identitiesChanged)
    Q_PROPERTY(QVariantMap namesByUid READ _namesByUid NOTIFY identitiesChanged)
    Q_PROPERTY(PlayerTile *selfiePushFrame READ selfiePushFrame CONSTANT)

    // The phase of the game on this device, written by the hub and the games.
    ZIB_PROPERTY(bool, isGameLoading, setIsGameLoading, false)
    ZIB_PROPERTY(bool, isGameLoaded, setIsGameLoaded, false)
    ZIB_PROPERTY(bool, isGameStarted, setIsGameStarted, false)
    /// The player takes part in the next game: they picked one, or came to play by a link or a friend's Join. Until
    /// the hub closes a game.
    ZIB_PROPERTY(bool, isReadyToPlay, setIsReadyToPlay, false)
    /// The player sits at a table of a public room, from the join until they leave its channel.
    ZIB_PROPERTY(bool, isJoinedRoom, setIsJoinedRoom, false)
    /// The first join of a video channel timed out, and no join has succeeded since: only games on this device are
    /// on offer.
    ZIB_PROPERTY(bool, cantConnectVideoChannel, setCantConnectVideoChannel, false)
    /// The own picture goes out to the channel. Decided anew whenever somebody comes or goes.
    ZIB_PROPERTY(bool, isSendFrame, setIsSendFrame, false)

    ZIB_PROPERTY(QString, roomTitleText, updateRoomTitleText)
    ZIB_PROPERTY(bool, loadingSplash, setLoadingSplash, false)
    ZIB_PROPERTY(bool, leaveChannelWarning, setLeaveChannelWarning, false)

public:
    /// Raised by name, as the "state" of EventManager::eventSetGameState.
    enum class playerState { onUserJoined, onUserOffline, leavingChannel, closeGame };
    Q_ENUM(playerState)

    explicit QuilloRoom(QObject *parent = nullptr);
    using Published<QuilloRoom>::instance;

    // Who is here.

    /// Empty until the first join succeeds, and kept after a leave.
    QString selfuid() const;
    /// The player and at most five others, in the order they came.
    QStringList uids() const;
    QStringList otherUserIds() const;
    /// The backend's user id and the full name of each player. Another player's arrive 1.5 s after they do.
    QMap<QString, QString> userIdsByUid() const;
    QMap<QString, QString> namesByUid() const;
    /// A player says which uid is theirs, as with every word they send; see RoomMembers::identify().
    void identify(const QString &uid, const QString &userId);
    /// Null for a uid that is not in the room.
    PlayerTile *tile(const QString &uid) const;
    /// The player's own tile, which is there with or without a channel.
    PlayerTile *selfiePushFrame() const;

    /// Those who are ready in the current game, written by the hub and the games.
    QStringList uidsReady;

    /// Offers to add this user as a friend on the uid's tile. Does nothing for a uid without one.
    void showAddFriendShortcutButton(const QString &uid, const QString &userId);
    void hideAddFriendShortcutButton(const QString &uid);
    /// Once a game has started, it is the game that removes a player who went offline.
    void removeUserOfflineProperties(const QString &uid);
    void setPlayerState(playerState state, const QString &uid);
    /// Tells the running game that the player wants to end it.
    void closingGame();

    // The hand-over from start-up, in this order.

    /// From here until leaveChannel(true) the player counts as signed in.
    void loadSplash() override;
    void loadEngine() override;
    /// Switches face tracking on, and joins the pending link's channel or else a new one.
    void joinSelfieCam() override;
    void hideLoadingSplash(double timeDelay);
    /// Sets the status line that the room's splash shares with start-up: at once, or a frame later.
    void setSplashScreenText(const QString &status);
    Task updateSplashScreenText(QString status);

    // Moving between channels.

    /// Refuses the channel "", and a player who is not signed in.
    void join(const QString &channelId);
    void autoJoinChannel();
    void joinFriend(const QString &userId, Delegate::BooleanDelegate onSuccess, Delegate::ErrorDelegate onError);
    void joinPublicRoom(const QString &channelId, const QString &roomName);
    void waveFriend(const QString &userId, Delegate::BooleanDelegate onSuccess, Delegate::ErrorDelegate onError);
    /// Also calls off any join that is still to come.
    void leaveChannel(bool isSignOut) override;
    void resetToolbarToDefault() override;
    void clearRoomTitleText() { updateRoomTitleText({}); }

    Q_INVOKABLE void onTapOpenLeaveChannelWarning();
    Q_INVOKABLE void onTapCloseLeaveChannelWarning();
    /// Leaves for a new channel of the player's own.
    Q_INVOKABLE void onTapLeaveChannel();

    // What goes out.

    bool hasEngine() const;
    void unloadEngine();
    void MuteMicrophone(bool isMuted);
    void EnableVideo(bool pauseVideo);
    /// Makes sure that the camera is open for a game, and arranges the tiles a second later unless it has started.
    void enablePushFrames();
    // Both send a smaller picture, and only while Config::deployment().IS_RESIZE_RECTS is set.
    void resizeRectPushFrame(bool isResizePushFramesInGame);
    void resizeRectSmallWindow(bool isSmallWindow);
    /// A game that has started sizes the picture for its stage; it lets go as it ends.
    void holdPictureSize(bool isHeld);
    bool isPictureSizeHeld() const;

Q_SIGNALS:
    void selfuidChanged();
    void uidsChanged();
    void identitiesChanged();

private:
    QVariantMap _hostSurfaces() const;
    QVariantMap _userIdsByUid() const;
    QVariantMap _namesByUid() const;

    RoomMembers *_members;
    FramePush *_framePush;
    ChannelJoin *_join;
    ChannelMoves *_moves;
};
