#pragma once

#include "core/net/UnreachableRetry.h"
#include "platform/engine/Component.h"

class QuilloRoom;

/// The video engine and the way into a channel. Nothing else puts the camera and the microphone on the air.
class ChannelJoin : public Component
{
public:
    explicit ChannelJoin(QuilloRoom *room);

    bool hasEngine() const { return _hasEngine; }
    void loadEngine();
    void unloadEngine();

    bool isSignedIn() const { return _access != Access::SignedOut; }
    /// Start-up has got as far as joinSelfieCam(); until then an invitation link has to wait.
    bool isOpen() const { return _access == Access::Open; }
    void signIn();
    void signOut();
    void joinSelfieCam();

    /// The channel that the player is in, or is on the way to: set by a join, emptied by the leave.
    const QString &channelId() const { return _channelId; }
    /// The player has left the channel and is in none until the next join.
    void forgetChannel() { _channelId.clear(); }
    void join(const QString &channelId);
    /// Makes it the current channel now, and joins it after the delay.
    void joinLater(const QString &channelId, double delay);
    /// Joins the channel of the invitation that waits, and takes it; without one, a new channel.
    void autoJoinChannel();
    /// The channel of the last invitation link opened, the one that started the app at first, until a join takes it.
    const QString &invitedChannel() const { return _invitedChannel; }
    /// An invitation link was opened: its channel, or none, replaces the one that waits.
    void invite(const QString &channelId) { _invitedChannel = channelId; }
    /// Joins the pending link's channel, or a new one, once the service has confirmed the leave.
    void autoJoinWhenLeft() { _leavingThenAutoJoining = true; }
    void openFriendsListAtNextJoin() { _onTapLeaveChannel = true; }
    /// Calls off every join that has not begun yet.
    void cancelPending();

protected:
    void start() override;

private:
    enum class Access { SignedOut, HandingOver, Open };

    void joiningChannel();
    void onJoinChannelSuccess();
    void OnLeaveChannelHandler();
    void _connectAndJoin(const QString &channelId);
    void _onNoNewChannel();
    Task _onJoinChannelTimeout();

    QuilloRoom *_room;
    QString _channelId;
    QString _invitedChannel;
    Access _access = Access::SignedOut;
    bool _hasEngine = false;
    QString _enginePass;
    bool _initJoining = false; ///< Only the first join is timed.
    bool _leavingThenAutoJoining = false;
    bool _onTapLeaveChannel = false;
    int _joinIndex = 0; ///< Joins since the last success.
    int _request = 0; ///< A new channel that was asked for under an earlier number is no longer wanted.
    /// A room of one's own that the backend could not make is asked for again, or the player would be in none.
    UnreachableRetry _newChannelAgain{this, [](bool) {}};
    Task _timeout;
};
