#pragma once

#include "platform/engine/Published.h"

#include <QString>

/// What the hub and the games ask of the lobby.
class GameLobby : public Published<GameLobby>
{
public:
    /// The tips that games show once for each install.
    enum class ToolTip {
        badJokesJokeTeller,
        nosePaintDrawer,
        whatAmIButtons,
        whatAmIClueGiver,
        whisperChallengeScoreboard
    };

    virtual ~GameLobby() = default;

    virtual void onTapShowGamesList() = 0;
    virtual void HideGamesList() = 0;
    virtual void HideGamesListOnGameStart() = 0;
    virtual bool isRoomFullShown() const = 0;
    virtual bool isFriend(const QString &userId) const = 0;

    /// Points out the instructions button, the first time that a game starts.
    virtual void showInstructionsToolTip() = 0;
    /// False the first time that it is asked about a tip, and true ever after.
    virtual bool getGameToolTipsShownBefore(ToolTip toolTip) = 0;
    virtual void showAskRatings() = 0;
};
