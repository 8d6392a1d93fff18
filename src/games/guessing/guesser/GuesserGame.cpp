#include "games/guessing/guesser/GuesserGame.h"

#include "core/config/Config.h"
#include "games/common/hub/GameLobby.h"
#include "games/common/hub/GamesController.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"

using GameMessage::shortened;

GuesserGame::GuesserGame(Rules rules, Judging judging, QObject *parent)
    : GameFlow(std::move(rules), parent)
    , _judging(judging)
{
    this->rules.closeNameKey = "closeGameName";
    this->rules.stopsTasksOnClose = true;

    // A newcomer learns who guesses only when the next turn begins, and hears any player until then.
    const auto guesser = [this](const QString &sender, const Json &) {
        return _guesserUid.isEmpty() ? players().contains(sender) : sender == _guesserUid;
    };
    // Everybody but the guesser judges; a newcomer, who does not know the guesser, hears all.
    const auto judge
        = [this](const QString &sender, const Json &) { return sender != _guesserUid && players().contains(sender); };
    on("addPlayer", anyPlayer(), &GuesserGame::_onAddPlayer);
    // One who comes in while a turn is over learns who is there before the next.
    hearAlways("addPlayer");
    on("select_guesser", selector(), &GuesserGame::_onSelectGuesser);
    on("getAnswer", guesser, &GuesserGame::_onGetAnswer);
    on("correct", judge, &GuesserGame::_onJudgement);
    on("passed", judge, &GuesserGame::_onJudgement);
    // The guesser's device alone keeps the score.
    on("endGame", guesser, &GuesserGame::onEndGame);
    // Whoever asks for another turn selects its guesser.
    on("play_again", anyPlayer(), &GuesserGame::_onPlayAgain);
    for (const auto changed : {&GuesserGame::isJudgeChanged, &GuesserGame::phaseChanged, &GuesserGame::verdictChanged,
                               &GuesserGame::answerChanged})
        connect(this, changed, this, &GuesserGame::_updateCanJudge);
    connect(&_timer, &TurnTimer::timedOut, this, [this] {
        if (!isGuesser())
            return;
        _turn.stop();
        sendEventEndGame();
    });
}

// Candidates

void GuesserGame::sendEventReady()
{
    Json keys{{"gameSelectorUid", hub()->gameSelectorUid()}};
    keys.update(Candidates::ownProfile());
    sendReady(keys);
}

void GuesserGame::onPlayerReady(const QString &uid, const Json &message)
{
    // A late joiner's hub does not know who picked the game.
    const QString selector = Parser::getString(message, "gameSelectorUid");
    if (_candidates.add(uid, message) && !selector.isEmpty())
        hub()->passSelection(selector);
}

void GuesserGame::introduceTo(const QString &uid)
{
    GameFlow::introduceTo(uid);
    // One who missed the handshake would know nobody's name, and find nobody to pick or to play again with.
    send("addPlayer", Candidates::ownProfile(), GameMessage::Signature::ChannelFirst);
}

void GuesserGame::_onAddPlayer(const Json &message)
{
    _candidates.add(Parser::getString(message, "uid"), message);
    // One who came in while the others played, and saw no judgement to join the turn at, would be on nobody's list
    // of guessers: the others' introductions are their cue.
    if (!isOwn(message) && UIGameInstructionsController::instance()->isWaitingForOtherPlayers()
        && !std::exchange(_hasIntroducedLate, true))
        send("addPlayer", Candidates::ownProfile(), GameMessage::Signature::ChannelFirst);
}

// Starting

void GuesserGame::startGame(const Json &)
{
    room()->holdPictureSize(true);
    _earlyPick.reset();
    std::exchange(_start, _startingGame()).stop();
}

void GuesserGame::hear(const QString &state, const Json &message)
{
    // The selector's device may pick before this one is done starting, as a slower one, or one just back after a
    // crash, often is. The pick waits for the start: dropped, it would leave the guesser's device never dealing.
    if (state == "select_guesser" && _start.isRunning())
        _earlyPick = message;
    else
        GameFlow::hear(state, message);
}

Task GuesserGame::_startingGame()
{
    co_await nextFrame();
    co_await seconds(1);
    hideSplashOnce();
    room()->setIsGameStarted(true);
    markInProgress();
    _clearTurn();

    if (isSelector())
        setSelectionText("Pick who's guessing");
    else if (const auto name = _candidates.nameOf(hub()->gameSelectorUid()))
        setSelectionText(*name + " is selecting the guesser");
    setPhase(Selecting);
    raiseGameStarted();
    showSelectionBox(isSelector());
    if (const auto pick = std::exchange(_earlyPick, std::nullopt))
        GameFlow::hear("select_guesser", *pick);
}

bool GuesserGame::startSinglePlayer()
{
    beginSinglePlayer();
    _guesserUid = selfuid();
    setPhase(SinglePlayer);
    if (!std::exchange(_hideSplashScreenOnce, true)) {
        after(1.5, [this] {
            showTapAnywhereToolTip(true);
            raiseGameStarted();
            hub()->hidesplashGameLoaded(true);
        });
    }
    return true;
}

// The turn

void GuesserGame::selectGuesser(const QString &guesserUid)
{
    showSelectionBox(false);
    send("select_guesser", {{"guesserUid", guesserUid}});
}

void GuesserGame::_onSelectGuesser(const Json &message)
{
    const QString uid = Parser::getString(message, "guesserUid");
    if (!players().contains(uid)) {
        // The player left just as they were picked.
        showSelectionBox(phase() == Selecting && isSelector());
        return;
    }
    _clearTurn();
    _guesserUid = uid;
    _turn = _startingTurn();
}

Task GuesserGame::_startingTurn()
{
    setPhase(CountingDown);
    room()->resizeRectPushFrame(true);
    _selfieStreams.repositionSelfieMasks(_guesserUid);
    co_await seconds(countdownSeconds);

    setIsGuesser(_guesserUid == selfuid());
    setIsJudge(!isGuesser());
    setPhase(Turn);
    beginTurn();
    if (isGuesser()) {
        showFaces();
        showNext();
    } else {
        showClueGiverToolTips(!GameLobby::instance()->getGameToolTipsShownBefore(GameLobby::ToolTip::whatAmIClueGiver));
    }
}

void GuesserGame::ask(const QString &answer)
{
    setAnswer(answer);
    send("getAnswer", {{"answer", answer}});
}

void GuesserGame::_onGetAnswer(const Json &message)
{
    // The guesser's device knows already, and scores by what it knows.
    if (isGuesser())
        return;
    _allowJudging();
    setVerdict(Open);
    const QString answer = Parser::getString(message, "answer");
    answerShown(answer);
    setAnswer(shortened(answer));
}

// Judging

void GuesserGame::onTapCorrect()
{
    if (_sendJudgement("correct"))
        Haptics::medium();
}

void GuesserGame::onTapPass()
{
    if (_sendJudgement("passed"))
        Haptics::light();
}

bool GuesserGame::_sendJudgement(const QString &state)
{
    if (!canJudge())
        return false;
    _hasJudged = true;
    _updateCanJudge();
    // Should the verdict be lost on its way, the judge may try again.
    constexpr double retryAfter = 3;
    invoke(&GuesserGame::_allowJudging, retryAfter);
    hideToolTips();
    send(state, {{"isGameInProgress", isGameInProgress()}, {"currentIndex", _currentIndex}, {"time", _timer.time()}});
    return true;
}

void GuesserGame::_allowJudging()
{
    cancelInvoke(&GuesserGame::_allowJudging);
    _hasJudged = false;
    _updateCanJudge();
}

void GuesserGame::_updateCanJudge()
{
    setCanJudge(isJudge() && phase() == Turn && verdict() == Open && !answer().isEmpty() && !_hasJudged);
}

void GuesserGame::_onJudgement(const Json &message)
{
    // The first judgement made on an answer counts, on every device alike; one made on an answer that was judged
    // meanwhile is late. No time lock: it would also drop what a judge tapped on the next answer.
    if (phase() != Turn || verdict() != Open || Parser::getInt(message, "currentIndex") != _currentIndex)
        return;
    ++_currentIndex;
    if (answer().isEmpty())
        return;

    const bool isCorrect = Parser::getString(message, "state") == "correct";
    if (isGuesser() && isCorrect)
        _correctAnswers.append(answer());
    setVerdict(isCorrect ? Correct : Passed);
    _turn = _revealing();
}

Task GuesserGame::_revealing()
{
    co_await seconds(_judging.reveal);
    setVerdict(Open);
    if (isGuesser() && _timer.isRunning())
        showNext();
}

// After the turn

void GuesserGame::showResults(const Json &message, const QStringList &answers,
                              const std::function<bool(int row)> &isMissed)
{
    _stopTurn();

    QVariantList rows;
    int score = 0;
    for (int row = 0; row < answers.size(); ++row) {
        const bool missed = isMissed(row);
        score += missed ? 0 : 1;
        rows.append(QVariantMap{{"text", shortened(answers[row])}, {"isMissed", missed}});
    }
    setResults(rows);

    const QString guesser = Parser::getString(message, "uid");
    const QString who = guesser == selfuid() ? "You" : _candidates.nameOf(guesser).value_or("They");
    setScoreboardTitle(who + " got <size=150%>" + QString::number(score) + "</size> right!");
    setPhase(Results);
}

void GuesserGame::_stopTurn()
{
    _turn.stop();
    _timer.stop();
    showSelectionBox(false);
    setIsGuesser(false);
    setIsJudge(false);
    setVerdict(Open);
    hideToolTips();
}

void GuesserGame::_clearTurn()
{
    _stopTurn();
    _correctAnswers.clear();
    _currentIndex = 0;
    setAnswer({});
    setResults({});
}

void GuesserGame::onTapPlayAgain()
{
    if (_candidates.isEmpty() || !_buttonCooldown.tryLock(1))
        return;
    // Alone it stays on this device: a newcomer's hub would load the game for it, and wait for a start for ever.
    if (playsAlone())
        _onPlayAgain(GameMessage::sign(message("play_again")));
    else
        send("play_again");
}

void GuesserGame::_onPlayAgain(const Json &message)
{
    _isSendEventStartGame = false;
    _clearTurn();
    setPhase(Waiting);
    // Whoever asks for another turn picks its guesser.
    hub()->passSelection(Parser::getString(message, "uid"));
    playAgain(isOwn(message));
}

void GuesserGame::playAgain(bool isOwnWish)
{
    if (!isOwnWish)
        return;
    after(0.1, [this] {
        if (!std::exchange(_isSendEventStartGame, true))
            sendEventStartGame();
    });
}

// Players coming and going

void GuesserGame::onUserJoined(const QString &)
{
    invoke(&GuesserGame::onUserJoining, 1.5);
}

void GuesserGame::onUserJoining()
{
    if (!_hideSplashScreenOnce)
        return;
    if (phase() != Turn)
        PlayerLayoutsController::instance()->arrangeSelfieStreams(true);
    after(2, [this] {
        if (_selfieStreams.isArranged())
            _selfieStreams.repositionSelfieMasks(_guesserUid);
    });
}

void GuesserGame::onUserOffline(const QString &uid)
{
    room()->removeUserOfflineProperties(uid);
    const bool wasCandidate = _candidates.remove(uid);

    // Nobody else could pick a guesser.
    const bool wasSelecting = (phase() == Waiting || phase() == Selecting) && uid == hub()->gameSelectorUid();
    if (uid == _guesserUid || wasSelecting || isLeftAlone() || (wasCandidate && !outlastsCandidate()))
        closeSoon();
    else if (_selfieStreams.isArranged())
        _selfieStreams.repositionSelfieMasks(_guesserUid);
    else
        PlayerLayoutsController::instance()->arrangeSelfieStreams(true);
}
