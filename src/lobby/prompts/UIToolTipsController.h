#pragma once

#include "platform/engine/Component.h"

/// Sees to it that each first-time tip shows once for each install.
class UIToolTipsController : public Component, public Published<UIToolTipsController>
{
    Q_OBJECT
    QML_ELEMENT

    ZIB_PROPERTY(bool, isInstructionsToolTipShown, setIsInstructionsToolTipShown, false)

public:
    /// A tip's name with "ToolTip" after it is the key that remembers it.
    enum class toolTip {
        instructions,
        badJokesJokeTeller,
        nosePaintDrawer,
        whatAmIButtons,
        whatAmIClueGiver,
        whisperChallengeScoreboard,
    };
    Q_ENUM(toolTip)

    using Component::Component;

    /// Only the instructions tip is the lobby's to show.
    void showToolTips(toolTip state);
    /// When this is false, the game shows its own tip.
    bool getGameToolTipsShownBefore(toolTip state);
    Q_INVOKABLE void hideToolTips() { setIsInstructionsToolTipShown(false); }
};
