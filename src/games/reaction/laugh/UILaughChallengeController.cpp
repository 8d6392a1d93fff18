#include "games/reaction/laugh/UILaughChallengeController.h"

#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "games/common/hub/GamesController.h"
#include "platform/base/Addresses.h"
#include "room/QuilloRoom.h"
#include "room/toolbar/AudioController.h"

namespace {

constexpr int mostRounds = 5;
using GameMessage::Signature;

/// Any other address would let a peer open this device's files. They come as the player will load them, so that what
/// has been seen is found again.
QStringList playable(const QStringList &addresses)
{
    QStringList playable;
    for (const QUrl address : addresses) {
        if (isWebAddress(address))
            playable.append(address.toString());
    }
    return playable;
}

QStringList addressesIn(const Json &content)
{
    QStringList addresses;
    for (const Json &item : Parser::getObject(content, "items"))
        addresses.append(Parser::getString(item, "url"));
    return playable(addresses);
}

} // namespace

UILaughChallengeController::UILaughChallengeController(QObject *parent)
    : SyncedGame({.game = "laugh_challenge", .instructions = UIGameInstructionsController::LaughChallenge}, parent)
{
    on("videoLoaded", anyPlayer(), &UILaughChallengeController::_onVideoLoaded);
    // Only the laugher's own device sees the laugh, or the face missing.
    on("userLaughed", named("uidLaughed"), &UILaughChallengeController::_onUserLaughed);
    // The selector's clip ends the round.
    on("roundOver", selector(), &UILaughChallengeController::_onRoundOver);
    // Every device says so once it has its next clip.
    on("startNextRound", anyPlayer(), &UILaughChallengeController::_onStartNextRound);
    // No device of this game says "calculateScore": heard, it would call off the coming clip, and the round would
    // never end.
    keepsDeck(_clips);
    connect(&_laughDetection, &LaughDetection::userLaughed, this, &UILaughChallengeController::onUserLaughed);
}

void UILaughChallengeController::start()
{
    SyncedGame::start();
    _laughDetection.youLaughedFaceAsset = youLaughedFaceAsset;
    connect(player(), &VideoPlayer::ready, this, &UILaughChallengeController::OnVideoReady);
    connect(player(), &VideoPlayer::ended, this, &UILaughChallengeController::_onVideoEnded);
    connect(player(), &VideoPlayer::failed, this, &UILaughChallengeController::_onVideoFailed);
    connect(player(), &VideoPlayer::bufferingStarted, this, [this] { loadingVideoAnimation->setVisible(true); });
    connect(player(), &VideoPlayer::bufferingEnded, this, [this] { loadingVideoAnimation->setVisible(false); });
}

void UILaughChallengeController::update()
{
    SyncedGame::update();
    const bool isFaceSeen = _laughDetection.isFaceSeen();
    setIsFaceMissing(isGameInProgress() && !isFaceSeen);
    if (_phase == Phase::Watching) {
        ++_watchedFrames;
        _unseenFrames += isFaceSeen ? 0 : 1;
    }
}

void UILaughChallengeController::onDestroy()
{
    SyncedGame::onDestroy();
    _stopVideo();
}

int UILaughChallengeController::totalRounds() const
{
    return std::min(SyncedGame::totalRounds(), mostRounds);
}

// Starting

void UILaughChallengeController::init()
{
    SyncedGame::init();
    AudioController::instance()->disableAllMicIcons();
}

void UILaughChallengeController::sendEventStartGame()
{
    const auto shuffleAndSend = [this](const Json &content) {
        const QStringList addresses = addressesIn(content);
        if (addresses.isEmpty())
            return hub()->couldNotLoadGame();
        _clips.setCards(addresses);
        send("start", {{"laughVideosURL", _clips.order()}});
    };
    NetworkAPIManager::getContent({{"contentId", Config::LAUGH_CHALLENGE_DEFAULT}}, {this, shuffleAndSend},
                                  {this, [] { hub()->couldNotLoadGame(); }});
}

void UILaughChallengeController::startGame(const Json &message)
{
    const QStringList addresses = playable(Parser::getStringArray(message, "laughVideosURL"));
    if (addresses.isEmpty()) {
        if (!room()->isGameStarted())
            hub()->couldNotLoadGame();
        return;
    }
    _laughVideosURL = QUrl::fromStringList(addresses);
    _clips.setCards(addresses);
    resetToReady();
    _startingGame();
}

Task UILaughChallengeController::_startingGame()
{
    co_await nextFrame();
    co_await seconds(1);
    syncGroup->setVisible(true);
    showFaces();
    markInProgress();
    log() << "startGame";

    co_await seconds(1);
    hideSplashOnce();
    raiseGameStarted();
    room()->setIsGameStarted(true);
    _laughDetection.setEnabled(true);
    layouts->assignSelfiesToGameLayers();
    blackVideoBG->setVisible(true);
    _loadVideo();
}

// Loading a clip

void UILaughChallengeController::_loadVideo()
{
    _stopVideo();
    if (_laughVideosURL.isEmpty())
        return;
    _phase = Phase::Loading;
    _playersLoadedVideo.clear();
    loadingVideoAnimation->setVisible(true);

    // It runs unseen and unheard for a second, so that the real start need not wait for the network.
    player()->setVolume(0);
    const QUrl clip = _laughVideosURL.at(laughVideoIndex++ % _laughVideosURL.size());
    _clips.markSeen(clip.toString());
    player()->load(clip);
    player()->play();
}

void UILaughChallengeController::OnVideoReady()
{
    log() << "OnVideoReady";
    loadingVideoAnimation->setVisible(false);
    if (_phase != Phase::Watching)
        _preloading = _pauseVideo();
}

Task UILaughChallengeController::_pauseVideo()
{
    co_await seconds(1);
    player()->pause();
    send("videoLoaded", Json::object(), Signature::ChannelFirst);
    // The selector names the first moment once all have loaded the clip, or its wait for them is up.
    const QString selector = hub()->gameSelectorUid();
    if (!_isScoreDue && !isMomentNamed())
        awaitFrom("startTime", {selector}, Config::TIMEOUT_START_VIDEO + 2 + graceSeconds);
    // After a round the next starts once every device has its clip, or the selector's wait for them is up.
    else if (_isScoreDue && !_playersLoadedVideo.contains(selector))
        awaitFrom("videoLoaded", {selector}, Config::TIMEOUT_START_VIDEO + 2 + graceSeconds);

    co_await seconds(Config::TIMEOUT_START_VIDEO + 1);
    if (isSelector())
        startRound();
}

void UILaughChallengeController::_onVideoLoaded(const Json &message)
{
    if (const QString uid = Parser::getString(message, "uid"); isReady(uid))
        _playersLoadedVideo.insert(uid);
    if (_playersLoadedVideo.size() >= room()->uidsReady.size())
        startRound();
}

void UILaughChallengeController::startRound()
{
    if (_phase != Phase::Loading)
        return;
    log() << "startRound";
    _phase = Phase::Loaded;
    if (_isScoreDue)
        send("startNextRound", Json::object(), Signature::ChannelFirst);
    else
        startWaitingToOpenMouth();
}

void UILaughChallengeController::_onVideoFailed()
{
    loadingVideoAnimation->setVisible(false);
    // A clip that stops while it is watched has ended, and the round is scored.
    if (_phase == Phase::Watching)
        return _onVideoEnded();
    // The others play on without this device's clip, but it is the selector's that ends a round.
    if (isSelector())
        hub()->couldNotLoadGame();
}

// Watching it

void UILaughChallengeController::beginRound()
{
    log() << "clip begins";
    _phase = Phase::Watching;
    _preloading.stop();
    player()->deleteTexture();
    player()->setVolume(1);
    player()->seekToStart();
    player()->play();
    videoPlayer->setVisible(true);
    _laughDetection.laughDetectionEnabled = true;
    _watchedFrames = _unseenFrames = 0;
    _isClipJudged = false;
}

void UILaughChallengeController::onUserLaughed()
{
    _isClipJudged = true;
    send("userLaughed", {{"uidLaughed", selfuid()}});
    AnalyticsManager::tapButton("userLaughed");
}

void UILaughChallengeController::_onUserLaughed(const Json &message)
{
    if (const QString uid = Parser::getString(message, "uidLaughed"); isReady(uid))
        _playersLaughed.insert(uid);
}

void UILaughChallengeController::_onVideoEnded()
{
    if (_phase != Phase::Watching)
        return;
    log() << "clip ended";
    _laughDetection.laughDetectionEnabled = false;
    _judgeUnseenFace();
    if (isSelector())
        send("roundOver");
    // Its own clip ends the round for all.
    awaitFrom("roundOver", {hub()->gameSelectorUid()}, graceSeconds);
}

void UILaughChallengeController::_judgeUnseenFace()
{
    // Only this device knows whether its camera showed a face. It says so as a laugh would, which costs the point.
    if (std::exchange(_isClipJudged, true) || _unseenFrames * 2 <= _watchedFrames)
        return;
    log() << "face unseen in" << _unseenFrames << "of" << _watchedFrames << "frames";
    send("userLaughed", {{"uidLaughed", selfuid()}});
}

void UILaughChallengeController::_stopVideo()
{
    _phase = Phase::Idle;
    _isClipJudged = true;
    _preloading.stop();
    _laughDetection.laughDetectionEnabled = false;
    videoPlayer->setVisible(false);
    loadingVideoAnimation->setVisible(false);
    player()->unload();
    player()->deleteTexture();
}

// Scoring

void UILaughChallengeController::_onRoundOver()
{
    // The selector's clip may end before this device's.
    _judgeUnseenFace();
    _isScoreDue = true;
    _loadVideo();
}

void UILaughChallengeController::_onStartNextRound()
{
    // Every device says so.
    if (std::exchange(_isScoreDue, false))
        _startNextRound();
}

Task UILaughChallengeController::_startNextRound()
{
    _phase = Phase::Loaded;
    for (const QString &uid : std::as_const(room()->uidsReady)) {
        if (!_playersLaughed.contains(uid))
            _points.add(uid, 1);
    }

    co_await seconds(2);
    _playersLaughed.clear();
    youLaughedFaceAsset->setVisible(false);
    advanceRound();
}

void UILaughChallengeController::showEndGame()
{
    _stopVideo();
    SyncedGame::showEndGame();
}

void UILaughChallengeController::resetToReady()
{
    SyncedGame::resetToReady();
    _stopVideo();
    laughVideoIndex = 0;
    _isScoreDue = false;
    _playersLaughed.clear();
    youLaughedFaceAsset->setVisible(false);
}

// Players coming and going

void UILaughChallengeController::onUserJoined(const QString &uid)
{
    _points.enter(uid);
    if (!blackVideoBG->isVisible())
        return;
    layouts->assignSelfiesToGameLayers(1.5);
}

void UILaughChallengeController::onUserOffline(const QString &uid)
{
    if (dropPlayer(uid))
        layouts->assignSelfiesToGameLayers();
    else
        closeSoon();
}

void UILaughChallengeController::onCloseGame(const QString &name)
{
    closeSoon(name);
}

void UILaughChallengeController::removeListeners()
{
    SyncedGame::removeListeners();
    _laughDetection.removeRecognitionResultListener();
}
