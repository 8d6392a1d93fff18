/*
 * Turns the video service's reports and the backend's events into changes of the RoomMembers
 * record, then refreshes the lobby, the tiles and the pushing of frames. The video service knows
 * players by uid alone, so each device sends a userJoined event that ties its uid to a user and a
 * name. These introductions are sent after a delay and repeated for newcomers and after a
 * reconnect. A departure can arrive from the video service or as a quit event, and both end in
 * onUserOffline.
 */
#include "room/channel/RoomPresence.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/records/PersonChange.h"
#include "platform/channel/VideoChannel.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"
#include "room/RoomLobby.h"
#include "room/channel/FramePush.h"
#include "room/channel/RoomMembers.h"
#include "room/tiles/PlayerLayoutsController.h"

namespace {
// In seconds. Both leave the service time to report everyone who is there.
constexpr double introductionDelay = 1.5;
constexpr double headCountDelay = 2;
// After the backend has been away, the others come back at the pace of their watchdogs, or after a connect's time-out.
constexpr double reintroductionDelays[] = {4, 12};
} // namespace

RoomPresence::RoomPresence(QuilloRoom *room, RoomMembers *members, FramePush *framePush)
    : Component(room)
    , _room(room)
    , _members(members)
    , _framePush(framePush)
{
}

void RoomPresence::start()
{
    const VideoChannel *channel = VideoChannel::instance();
    connect(channel, &VideoChannel::joinSucceeded, this, &RoomPresence::onJoinChannelSuccess);
    connect(channel, &VideoChannel::userJoined, this, &RoomPresence::onUserJoined);
    // The record is keyed by the uid as text, and onEventQuitApp passes it in that form too.
    connect(channel, &VideoChannel::userOffline, this, [this](quint32 uid) { onUserOffline(QString::number(uid)); });

    EventManager *bus = EventManager::instance();
    bus->eventQuitApp.addListener(this, &RoomPresence::onEventQuitApp);
    bus->eventPlayerState.addListener(this, &RoomPresence::onEventPlayerState);
    // The room knows its players by the name each gave on arrival.
    bus->eventPerson.addListener(this, [this](const EventData &event) {
        const PersonChange change(event);
        User named;
        named.userId = change.userId;
        // The user starts with nothing but an id, so a name found afterwards came from the change.
        // A change without one must not blank the name on record.
        if (change.applyTo(named) && !named.name.isEmpty())
            _members->rename(change.userId, named.name);
    });
    // What was said while the socket was down has reached nobody.
    bus->eventReconnected.addListener(this, [this] {
        // Saying it twice does no harm, since identify ignores a pair it already holds, except to
        // fill in a missing name.
        for (const double delay : reintroductionDelays)
            invoke(&RoomPresence::sendEventUserJoined, delay);
    });
    bus->eventChat.addListener(
        this, [](const EventData &event) { qInfo().noquote() << "[QuilloRoom] onEventChat:" << event.stringify(); });
}

void RoomPresence::onJoinChannelSuccess(const QString &channelId, quint32 uid)
{
    qInfo().noquote() << "JoinChannelSuccessHandler: uid =" << uid << "channelId =" << channelId;
    // This goes before identify, because addSelf clears the record on a new uid and would wipe the
    // identity with it.
    _members->addSelf(QString::number(uid));
    _members->identify(_members->selfuid(), AuthenticationManager::user().userId, AuthenticationManager::user().name);
    NetworkAPIManager::updateChannel(channelId, {});
    _room->updateSplashScreenText("You’re in!");
    EventManager::instance()->eventStatus.raise(EventData::make(
        "status", {{"isSelfJoinChannel", true}, {"isOnline", true}, {"channelId", _room->channelId()}}));

    // Whoever is in the channel by then hears it. If the player is still alone, nothing is sent,
    // and the next arrival triggers another introduction.
    invoke(&RoomPresence::sendEventUserJoined, introductionDelay);
    invoke(&RoomPresence::checkIfRoomFull, headCountDelay);
    _room->hideLoadingSplash(3);
    _framePush->checkSendFrames(true);
    RoomLobby::instance()->updateGameGalleryCards();
}

void RoomPresence::onUserJoined(quint32 uid)
{
    qInfo() << "QuilloRoom onUserJoined";
    Haptics::light();
    // A uid that is already known stops here. A newcomer without a seat goes on, since add returns
    // true for them as well, though they get no tile.
    if (!_members->add(uid))
        return;

    RoomLobby::instance()->updateBackground();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
    _room->resizeRectPushFrame(false);
    _room->setPlayerState(QuilloRoom::playerState::onUserJoined, QString::number(uid));
    // The newcomer was not there for earlier introductions, so this device repeats its own.
    invoke(&RoomPresence::sendEventUserJoined, introductionDelay);
    _framePush->checkSendFrames(true);
    RoomLobby::instance()->updateGameGalleryCards();
}

void RoomPresence::onUserOffline(const QString &uid)
{
    // This also catches the second report of one departure, say a quit event followed by the video
    // service's word. Removing an unknown uid changes nothing.
    if (!_members->uids().contains(uid)) {
        _members->remove(uid); // One who had no seat no longer counts.
        return;
    }
    qInfo().noquote() << "[QuilloRoom] onUserOffline uid:" << uid << "isGameStarted:" << _room->isGameStarted();
    _room->hideAddFriendShortcutButton(uid);

    // During a game this branch passes on the new state and does not take the member out of the
    // record itself. Without a game the member goes at once, and the tiles are arranged after that
    // so that they no longer include the leaver.
    if (_room->isGameStarted()) {
        _room->setPlayerState(QuilloRoom::playerState::onUserOffline, uid);
    } else {
        // Nobody would start the game, and one who is still loading it would wait on its splash for good.
        if (_room->isGameLoaded() || _room->isGameLoading())
            RoomHub::instance()->callOffGame();
        _members->remove(uid);
        PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
    }
    RoomLobby::instance()->updateBackground();
    // The members are counted a frame later, after any removal above. When one of two leaves, the
    // count is 1 and pushing stops.
    _framePush->checkSendFrames(false);

    if (!RoomHub::isGameOn())
        _room->removeUserOfflineProperties(uid);
    RoomLobby::instance()->updateGameGalleryCards();
}

void RoomPresence::onEventQuitApp(const EventData &event)
{
    qInfo().noquote() << "[QuilloRoom] onEventQuitApp:" << event.stringify();
    bool isNumber = false;
    // Going through a number gives the uid the same form as the record's keys: "042" becomes "42".
    // Text such as "abc" yields "0", which is why isNumber is checked as well.
    const QString uid = QString::number(Parser::getString(event.data, "uid").toUInt(&isNumber));
    // An unidentified uid looks up as an empty string, so an empty userId would match it and has
    // to be refused.
    const QString userId = Parser::getString(event.data, "userId");

    // Players speak only for themselves. If this is refused wrongly, the video service reports the leaver anyway.
    if (isNumber && uid != _members->selfuid() && !userId.isEmpty() && userId == _members->userIdsByUid().value(uid))
        onUserOffline(uid);
}

void RoomPresence::onEventPlayerState(const EventData &event)
{
    if (Parser::getString(event.data, "state") == "userJoined") {
        // The introduction may arrive before the video service reports the uid. identify keeps it
        // without asking whether the uid is listed.
        _members->identify(Parser::getString(event.data, "uid"), Parser::getString(event.data, "userId"),
                           Parser::getString(event.data, "fullName"));
    }
}

void RoomPresence::sendEventUserJoined()
{
    if (_members->uids().size() < 2)
        return;
    NetworkAPIManager::sendEvent("playerState",
                                 {{"state", "userJoined"},
                                  {"fullName", AuthenticationManager::user().name},
                                  {"uid", _members->selfuid()},
                                  {"userId", AuthenticationManager::user().userId},
                                  {"channelId", _room->channelId()}});
}

void RoomPresence::checkIfRoomFull()
{
    // Seated and unseated players both count: with six seats, a seventh person makes 7 > 6. This
    // runs only after the own join, so later arrivals do not bring up the text.
    if (_members->playersInChannel() > Config::MAXIMUM_NUM_OF_PLAYERS)
        RoomLobby::instance()->showRoomFullText(true);
}
