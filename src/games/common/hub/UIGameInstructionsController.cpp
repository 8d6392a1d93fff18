/*
 * Looks up which rules the loading splash shows for a game's title, and remembers in the key-value
 * store that the lobby's tips have been shown.
 */
#include "games/common/hub/UIGameInstructionsController.h"

#include "platform/engine/KeyValueStore.h"
#include "startup/QuilloAuth.h"

void UIGameInstructionsController::enableLoadingGameInstruction(const QString &gameTitle)
{
    static const QHash<QString, game> panels{
        {"Bad Jokes", BadJokes},
        {"Gibberish", Gibberish},
        {"NSFW Gibberish", Gibberish},
        {"Laugh Challenge", LaughChallenge},
        {"Nose Paint", NosePaint},
        {"What Am I?", WhatAmI},
        {"Whisper Challenge", WhisperChallenge},
        {"Whisper Challenge Korea", WhisperChallenge},
    };
    showWaitingForOtherPlayers(false);
    setGameTitleText(gameTitle);
    // A title that is not in the table gives NoGame.
    setLoadingPanel(panels.value(gameTitle, NoGame));
}

void UIGameInstructionsController::showLobbyToolTips()
{
    const QString key = "ShowLobbyToolTips";
    // A call before sign-in returns before the key is written, so it does not use up the one
    // showing.
    if (!QuilloAuth::instance()->isAuthenticated || KeyValueStore::instance()->getInt(key) != 0)
        return;
    setAreLobbyToolTipsShown(true);
    KeyValueStore::instance()->setInt(key, 1);
}
