#pragma once

#include "platform/engine/Component.h"

/// Shows how to play: on the loading splash, behind the "?" button of a running game, and in the lobby's first tips.
class UIGameInstructionsController : public Component, public Published<UIGameInstructionsController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum game { NoGame = -1, BadJokes, Gibberish, NosePaint, LaughChallenge, ReactionTime, WhatAmI, WhisperChallenge };
    Q_ENUM(game)

    ZIB_PROPERTY(QString, gameTitleText, setGameTitleText)
    /// Whose rules the loading splash shows.
    ZIB_PROPERTY(game, loadingPanel, setLoadingPanel, NoGame)
    /// Whose rules the "?" button shows.
    ZIB_PROPERTY(game, panel, loadGameInstructions, NoGame)
    ZIB_PROPERTY(bool, areInstructionsShown, showInstructions)
    /// The "?" button takes the place of the profile button.
    ZIB_PROPERTY(bool, isInstructionsButtonShown, enableInstructionsButton)
    ZIB_PROPERTY(bool, isWaitingForOtherPlayers, showWaitingForOtherPlayers)
    ZIB_PROPERTY(bool, areLobbyToolTipsShown, setAreLobbyToolTipsShown)

public:
    using Component::Component;

    void enableLoadingGameInstruction(const QString &gameTitle);

    /// Shows them once for each install, and never before sign-in.
    void showLobbyToolTips();
    Q_INVOKABLE void hideLobbyToolTips() { setAreLobbyToolTipsShown(false); }
};
