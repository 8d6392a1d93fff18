#pragma once

#include "games/guessing/gibberish/GibberishSinglePlayerController.h"
#include "games/guessing/guesser/GuesserGame.h"

/// Gibberish: the guesser reads nonsense aloud until it turns into a real phrase, which the others can see.
class UIGibberishController : public GuesserGame, public Published<UIGibberishController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(GibberishSinglePlayerController, gibberishSinglePlayerController)
    ZIB_PROPERTY(bool, isRegularGibberish, setIsRegularGibberish)
    ZIB_PROPERTY(bool, isNSFWGibberish, setIsNSFWGibberish)
    /// The nonsense on the guesser's card.
    ZIB_PROPERTY(QString, currentGibberish, setCurrentGibberish)

public:
    explicit UIGibberishController(QObject *parent = nullptr);

private:
    void start() override;
    void startGame(const Json &message) override;
    bool startSinglePlayer() override;
    void beginTurn() override;
    void showNext() override;
    void sendEventEndGame() override;
    void onEndGame(const Json &message) override;
    void playAgain(bool isOwnWish) override;
    void answerShown(const QString &answer) override;

    QString _contentId;
    PhrasePool _pool{this};
    QStringList _wordsShown; ///< The real phrases of the turn, each once.
};
