#include "room/channel/ChannelJoin.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/Parser.h"
#include "platform/base/VideoPass.h"
#include "platform/channel/VideoChannel.h"
#include "platform/engine/Application.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"
#include "room/RoomLobby.h"

ChannelJoin::ChannelJoin(QuilloRoom *room)
    : Component(room)
    , _room(room)
    , _invitedChannel(Parser::getStringFromUrlParametersString(Application::instance()->startLink, "c"))
{
}

void ChannelJoin::start()
{
    connect(VideoChannel::instance(), &VideoChannel::joinSucceeded, this, &ChannelJoin::onJoinChannelSuccess);
    connect(VideoChannel::instance(), &VideoChannel::channelLeft, this, &ChannelJoin::OnLeaveChannelHandler);
}

void ChannelJoin::loadEngine()
{
    qInfo() << "initializeEngine";
    // The backend's video server lets the device in on the pass of its sign-in: after another sign-in, the old pass is
    // no good. A video server run elsewhere has a key of its own, and the demo lobby, with no sign-in, one of its own.
    const Config::Deployment &deployment = Config::deployment();
    const QString &session = AuthenticationManager::user().session;
    const QString pass = !deployment.API_VIDEO_CHANNEL.isEmpty() ? deployment.API_VIDEO_CHANNEL
        : session.isEmpty()                                      ? deployment.API_VIDEO_CHANNEL_DEMO
                                                                 : VideoPass::of(session);
    if (std::exchange(_hasEngine, true) && pass == _enginePass) {
        qInfo() << "Engine exists. Please unload it first!";
        return;
    }
    _enginePass = pass;
    VideoChannel::instance()->createEngine(QUrl(Config::deployment().URL_VIDEO_CHANNEL), pass);
}

void ChannelJoin::unloadEngine()
{
    qInfo() << "calling unloadEngine";
    if (std::exchange(_hasEngine, false))
        VideoChannel::instance()->destroyEngine();
}

void ChannelJoin::signIn()
{
    if (!isSignedIn())
        _access = Access::HandingOver;
}

void ChannelJoin::signOut()
{
    _newChannelAgain.stop();
    _access = Access::SignedOut;
    _onTapLeaveChannel = false;
    if (_timeout.isRunning()) {
        _timeout.stop();
        _initJoining = false;
    }
}

void ChannelJoin::joinSelfieCam()
{
    qInfo() << "[QuilloRoom] joinSelfieCam";
    if (!isSignedIn())
        return;
    _room->updateSplashScreenText("Got some stuff");
    RoomHub::instance()->activateFaceTrackingElements();
    _access = Access::Open;
    invoke(&ChannelJoin::autoJoinChannel, 1);
    RoomLobby::instance()->unsubscribeChannelEvents();
    RoomLobby::instance()->loadFriendsThenShow();
}

void ChannelJoin::join(const QString &channelId)
{
    qInfo().noquote() << QString("[QuilloRoom] calling join (channel = %1)").arg(channelId);
    // Everyone who ended up without a channel would meet in the nameless one.
    if (channelId.isEmpty() || !isOpen())
        return;
    cancelPending();
    _newChannelAgain.stop();
    _channelId = channelId;
    if (!_hasEngine)
        loadEngine();

    VideoChannel *channel = VideoChannel::instance();
    channel->setVideoEnabled(true);
    channel->setEncoderSettings({.size = {Config::VIDEO_WIDTH, Config::VIDEO_HEIGHT},
                                 .frameRate = 30,
                                 .bitrateKbps = Config::VIDEO_MAX_BITRATE,
                                 .minBitrateKbps = Config::VIDEO_MIN_BITRATE});
    channel->setAudioEnabled(true);
    if (!std::exchange(_initJoining, true))
        _timeout = _onJoinChannelTimeout();
    channel->join(channelId);

    ++_joinIndex;
    _room->updateSplashScreenText(_joinIndex == 1 ? QString("Pew") : QString("Pew %1").arg(_joinIndex));
}

void ChannelJoin::joinLater(const QString &channelId, double delay)
{
    cancelPending();
    _newChannelAgain.stop();
    _onTapLeaveChannel = false;
    _channelId = channelId;
    _room->setIsReadyToPlay(true);
    invoke(&ChannelJoin::joiningChannel, delay);
}

void ChannelJoin::joiningChannel()
{
    join(_channelId);
}

void ChannelJoin::autoJoinChannel()
{
    qInfo() << "[QuilloRoom] calling autojoinChannel";
    if (!isOpen())
        return;
    cancelPending();

    const QString invited = std::exchange(_invitedChannel, {});
    if (!invited.isEmpty()) {
        qInfo().noquote() << "[QuilloRoom] deepLinkJoin channelId:" << invited;
        _onTapLeaveChannel = false;
        // Whoever comes by a link comes to play, as one who joins a friend: a game that is on loads for them.
        _room->setIsReadyToPlay(true);
        _connectAndJoin(invited);
        // Those who sat down at a table from the club see its name; whoever came by a link sees it too.
        const auto showName = [this, invited](const QString &name) {
            if (_channelId == invited && !name.isEmpty())
                _room->updateRoomTitleText(name);
        };
        NetworkAPIManager::getTableName(invited, {this, showName});
        return;
    }

    const auto onAnswer = [this, request = _request](const QString &channelId) {
        if (request != _request)
            return;
        if (channelId.isEmpty())
            return _onNoNewChannel();
        _connectAndJoin(channelId);
        // The room of one's own that a leave makes brings the friends sheet; no other join does, however much later.
        if (std::exchange(_onTapLeaveChannel, false))
            RoomLobby::instance()->onTapFriendsListButton();
    };
    const auto onError = [this, onAnswer, request = _request](const QString &error) {
        if (request == _request && !_newChannelAgain.retry(error, [this] { autoJoinChannel(); }))
            onAnswer({});
    };
    NetworkAPIManager::newChannel({this, onAnswer}, {this, onError});
}

void ChannelJoin::cancelPending()
{
    cancelInvoke();
    ++_request;
    _leavingThenAutoJoining = false;
}

void ChannelJoin::onJoinChannelSuccess()
{
    _joinIndex = 0;
    _timeout.stop();
    if (_room->cantConnectVideoChannel()) {
        _room->setCantConnectVideoChannel(false);
        RoomLobby::instance()->endCantConnectVideoChannel();
    }
}

void ChannelJoin::OnLeaveChannelHandler()
{
    if (_leavingThenAutoJoining)
        autoJoinChannel();
}

void ChannelJoin::_connectAndJoin(const QString &channelId)
{
    // The backend hears of the channel only once the join has succeeded.
    NetworkAPIManager::connect({}, false);
    join(channelId);
}

void ChannelJoin::_onNoNewChannel()
{
    qInfo() << "[QuilloRoom] failed to form a new channelId";
    _onTapLeaveChannel = false;
    _room->hideLoadingSplash(0);
}

Task ChannelJoin::_onJoinChannelTimeout()
{
    co_await seconds(Config::TIMEOUT_JOIN_CHANNEL);
    _room->setSplashScreenText(QString("Checking... %1").arg(_joinIndex));
    co_await nextFrame();
    co_await seconds(Config::DELAY_REJOIN_CHANNEL);
    _room->setSplashScreenText(QString("Rejoining... %1").arg(_joinIndex));
    co_await nextFrame();

    qInfo() << "[_onJoinChannelTimeout]";
    _room->hideLoadingSplash(0);
    _room->setCantConnectVideoChannel(true);
    RoomLobby::instance()->setCantConnectVideoChannel();
}
