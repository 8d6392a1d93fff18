/*
 * Turns a tip into a text key, such as instructionsToolTip, and asks isFirstTime whether that key
 * is new.
 */
#include "lobby/prompts/UIToolTipsController.h"

#include "lobby/prompts/Once.h"

#include <QMetaEnum>

namespace {

QString keyOf(UIToolTipsController::toolTip tip)
{
    return QMetaEnum::fromType<UIToolTipsController::toolTip>().valueToKey(int(tip)) + QString("ToolTip");
}

} // namespace

void UIToolTipsController::showToolTips(toolTip state)
{
    if (state == toolTip::instructions && isFirstTime(keyOf(state)))
        setIsInstructionsToolTipShown(true);
}

bool UIToolTipsController::getGameToolTipsShownBefore(toolTip state)
{
    // The instructions tip is ruled out first, so asking here never touches its key.
    return state != toolTip::instructions && !isFirstTime(keyOf(state));
}
