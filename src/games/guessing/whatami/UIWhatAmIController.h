#pragma once

#include "games/common/draw/Deck.h"
#include "games/guessing/guesser/GuesserGame.h"

/// What Am I?: the guesser wears an object that only the others can see, and they give clues.
class UIWhatAmIController : public GuesserGame, public Published<UIWhatAmIController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The names of the objects.
    ZIB_PROPERTY(QStringList, defaultFaces, setDefaultFaces)
    /// The one on this player's face, if any. It stays there until the next turn.
    ZIB_PROPERTY(QString, wornObject, setWornObject)

public:
    explicit UIWhatAmIController(QObject *parent = nullptr);

    Q_INVOKABLE void onTapScreenChangeObject();

private:
    void hear(const QString &state, const Json &message) override;
    void beginTurn() override;
    void showNext() override;
    void sendEventEndGame() override;
    void onEndGame(const Json &message) override;
    void playAgain(bool isOwnWish) override;
    bool outlastsCandidate() const override { return phase() == Turn; }
    void answerShown(const QString &answer) override { _objects.markSeen(answer); }

    void _wearNextObject();
    void _joinTurn(int time);

    Deck _objects{"what_am_i"};
    QStringList _answers;
    QStringList _passedAnswers; ///< Indexes into _answers, as the texts that are sent.
    bool _joinGameInProgressOnce = false;
};
