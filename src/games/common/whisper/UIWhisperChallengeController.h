#pragma once

#include "games/common/stage/WordGame.h"

/// Whisper Challenge: the talker mouths a phrase with the microphone off, and taps whoever reads their lips.
class UIWhisperChallengeController : public WordGame, public Published<UIWhisperChallengeController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The sign on the talker's picture.
    ZIB_PROPERTY(bool, isMutedMicShown, enableMutedMic)

public:
    explicit UIWhisperChallengeController(QObject *parent = nullptr);

    Q_INVOKABLE void onTapPlayerScoreboard(const QString &uid);
    Q_INVOKABLE void onTapSkip();

    /// The shape of the phrase: blanks, with its spaces and punctuation.
    Q_INVOKABLE static QString wordToUnderlines(const QString &phrase);

protected:
    UIWhisperChallengeController(const QString &game, const QString &contentId, QObject *parent);

private:
    Task _startingGame(QStringList order, Json message) override;
    void beginTurn() override;
    void onTimeOut() override;
    void turnOffUI() override;
    void removeListeners() override;
    void onDestroy() override;

    void _skipTurn();
    void unmuteAndHideBar();
    void _onUpdatePoints(const Json &message);
    void _onTurnEnd(const Json &message);
    void silenceTalker(bool isSilent);
};

/// The club's edition, with phrases of its own and headphones for the talker.
class UIVorentaWhisperChallengeController : public UIWhisperChallengeController,
                                            public Published<UIVorentaWhisperChallengeController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Published<UIVorentaWhisperChallengeController>::instance;

    explicit UIVorentaWhisperChallengeController(QObject *parent = nullptr);
};
