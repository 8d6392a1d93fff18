#pragma once

#include "core/config/Config.h"
#include "games/common/draw/Deck.h"
#include "games/reaction/sync/SyncedGame.h"
#include "games/reaction/video/VideoView.h"
#include "room/face/detectors/Detectors.h"

/// Laugh Challenge: everybody watches the same clip at the same moment, and those who keep a straight face score.
///
/// A round is scored once the next clip has loaded everywhere, so the last one is followed by a clip that nobody sees.
class UILaughChallengeController : public SyncedGame, public Published<UILaughChallengeController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(VideoView, videoPlayer)
    /// All that covers the room: the backdrop, the screen and the players.
    ZIB_SCENE_OBJECT(QQuickItem, blackVideoBG)
    ZIB_SCENE_OBJECT(QQuickItem, loadingVideoAnimation)
    ZIB_SCENE_OBJECT(FaceObject, youLaughedFaceAsset)
    /// The own tile says so: a face that can't be seen can't be caught laughing.
    ZIB_PROPERTY(bool, isFaceMissing, setIsFaceMissing, false)

public:
    using Published<UILaughChallengeController>::instance;

    explicit UILaughChallengeController(QObject *parent = nullptr);

private:
    enum class Phase {
        Idle,
        Loading, ///< Until every device has the clip, or the selector stops waiting.
        Loaded,
        Watching,
    };

    void start() override;
    void update() override;
    void onDestroy() override;
    void init() override;
    int totalRounds() const override;
    void sendEventStartGame() override;
    void startGame(const Json &message) override;
    void beginRound() override;
    void showEndGame() override;
    void resetToReady() override;
    void onUserJoined(const QString &uid) override;
    void onUserOffline(const QString &uid) override;
    void onCloseGame(const QString &name) override;
    void removeListeners() override;

    VideoPlayer *player() const { return videoPlayer->player(); }
    Task _startingGame();
    void _loadVideo();
    void OnVideoReady();
    Task _pauseVideo();
    void _onVideoLoaded(const Json &message);
    void startRound();
    void _onVideoEnded();
    void _judgeUnseenFace();
    void _onVideoFailed();
    void _stopVideo();
    void onUserLaughed();
    void _onUserLaughed(const Json &message);
    void _onRoundOver();
    void _onStartNextRound();
    Task _startNextRound();

    LaughChallengeLaughDetection _laughDetection{this};
    Phase _phase = Phase::Idle;
    QList<QUrl> _laughVideosURL;
    Deck _clips{Config::LAUGH_CHALLENGE_DEFAULT};
    qsizetype laughVideoIndex = 0;
    QSet<QString> _playersLoadedVideo;
    QSet<QString> _playersLaughed;
    Task _preloading;
    bool _isScoreDue = false; ///< A clip has been watched, and its points have not been given.
    // Of the clip being watched: its frames, those in which the own face was not seen, and whether this device has
    // already said that its player gets nothing for it.
    int _watchedFrames = 0;
    int _unseenFrames = 0;
    bool _isClipJudged = true;
};
