#include "games/common/whisper/UIWhisperChallengeController.h"

#include "core/config/Config.h"
#include "games/common/hub/GameLobby.h"
#include "room/QuilloRoom.h"
#include "room/toolbar/AudioController.h"

UIWhisperChallengeController::UIWhisperChallengeController(QObject *parent)
    : UIWhisperChallengeController("whisper_challenge", Config::WHISPER_CHALLENGE_DEFAULT, parent)
{
}

UIVorentaWhisperChallengeController::UIVorentaWhisperChallengeController(QObject *parent)
    : UIWhisperChallengeController("whisper_challenge_korea", Config::VORENTA_WHISPER_CHALLENGE_DEFAULT, parent)
{
}

UIWhisperChallengeController::UIWhisperChallengeController(const QString &game, const QString &contentId,
                                                           QObject *parent)
    : WordGame({.game = game, .instructions = UIGameInstructionsController::WhisperChallenge},
               {.contentId = contentId, .key = "answer", .nextState = "next_talker", .nextDelay = 2}, parent)
{
    // The talker says who guessed, or that nobody did.
    on("update_points", turnAwarding(), &UIWhisperChallengeController::_onUpdatePoints);
    on("skip_turn", turn(), &UIWhisperChallengeController::_onTurnEnd);
}

QString UIWhisperChallengeController::wordToUnderlines(const QString &phrase)
{
    // Each letter or digit, of any script, is a blank; spaces, brackets, dashes and all other marks keep their shape.
    QString blanks;
    for (const char32_t character : phrase.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (QChar::isLetterOrNumber(character))
            blanks += QChar('_');
        else if (!QChar::isMark(character))
            blanks += QString::fromUcs4(&character, 1);
    }
    return blanks;
}

Task UIWhisperChallengeController::_startingGame(QStringList order, Json message)
{
    _timer.stop();
    turnOffUI();
    takeWord(message);
    co_await nextFrame();
    co_await nextFrame();
    co_await seconds(1);
    takeOrder(order);
    showFaces();
    markInProgress();

    co_await seconds(1.5);
    co_await nextFrame();
    raiseGameStarted();
    hideSplashOnce();
    showStartElements();
}

void UIWhisperChallengeController::beginTurn()
{
    WordGame::beginTurn();
    if (isMyTurn()
        && !GameLobby::instance()->getGameToolTipsShownBefore(GameLobby::ToolTip::whisperChallengeScoreboard))
        showScoreboardTooltips(true);
    silenceTalker(isMyTurn());
    enableMutedMic(true);
}

void UIWhisperChallengeController::onTapPlayerScoreboard(const QString &uid)
{
    if (!acceptsTap(uid))
        return;
    send("update_points", {{"round", _round}, {"playerCorrectUid", uid}});
    unmuteAndHideBar();
}

void UIWhisperChallengeController::onTapSkip()
{
    if (room()->isGameStarted() && _pressedButtonOnce.tryLock(6))
        _skipTurn();
}

void UIWhisperChallengeController::onTimeOut()
{
    if (isMyTurn())
        _skipTurn();
}

void UIWhisperChallengeController::_skipTurn()
{
    send("skip_turn", {{"round", _round}});
    unmuteAndHideBar();
}

void UIWhisperChallengeController::unmuteAndHideBar()
{
    silenceTalker(false);
    _timer.stop();
    turnOffUI();
}

void UIWhisperChallengeController::_onUpdatePoints(const Json &message)
{
    _canTapScoreboards = false;
    _points.add(Parser::getString(message, "playerCorrectUid"), 1);
    _onTurnEnd(message);
}

void UIWhisperChallengeController::_onTurnEnd(const Json &message)
{
    // An earlier round's message has had its point counted. It must not give away this phrase, or stop this timer.
    if (const int round = Parser::getInt(message, "round"); round != 0 && round != _round)
        return;
    enableMutedMic(false);
    silenceTalker(false);
    _timer.stop();
    setIsWordRevealed(true);
    passTurnSoon();
}

void UIWhisperChallengeController::turnOffUI()
{
    WordGame::turnOffUI();
    enableMutedMic(false);
    silenceTalker(false);
}

void UIWhisperChallengeController::removeListeners()
{
    WordGame::removeListeners();
    silenceTalker(false);
}

void UIWhisperChallengeController::onDestroy()
{
    // However the scene goes, its talker gets their voice back.
    turnOffUI();
    WordGame::onDestroy();
}

void UIWhisperChallengeController::silenceTalker(bool isSilent)
{
    // Only on top of the player's own choice: a player who has muted stays muted, on every turn and after the game.
    AudioController::instance()->silence(isSilent);
}
