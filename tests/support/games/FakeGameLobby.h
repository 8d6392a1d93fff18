/*
 * A lobby without a screen: calls from the hub only change public fields, which a test sets
 * beforehand or reads afterwards.
 */
#pragma once

#include "games/common/hub/GameLobby.h"

#include <QStringList>

struct FakeGameLobby : GameLobby
{
    bool showsGames = false;
    QStringList friends;
    QList<ToolTip> toolTipsShown;
    int ratingsAsked = 0;

    void onTapShowGamesList() override { showsGames = true; }
    void HideGamesList() override { showsGames = false; }
    void HideGamesListOnGameStart() override { showsGames = false; }
    bool isRoomFullShown() const override { return false; }
    bool isFriend(const QString &userId) const override { return friends.contains(userId); }
    void showInstructionsToolTip() override {}
    void showAskRatings() override { ++ratingsAsked; }

    bool getGameToolTipsShownBefore(ToolTip toolTip) override
    {
        /* Looked up before it is appended, so the first call for a tip gives false and later ones
           true. */
        const bool wasShown = toolTipsShown.contains(toolTip);
        toolTipsShown.append(toolTip);
        return wasShown;
    }
};
