/*
 * Turns taps into strokes of the face brush, and lifts the brush before any wipe.
 */
#include "games/guessing/paint/Draw.h"

#include "games/guessing/paint/UIDrawController.h"

void Draw::onTapDrawBackground()
{
    UIDrawController::instance()->hideTapAnywhereTip();
    brush->setPainting(!brush->painting());
}

void Draw::onTapColor(const QString &color)
{
    // Lifted first, so that the toggle below always puts the brush down.
    brush->setPainting(false);
    setColor(color);
    onTapDrawBackground();
}

void Draw::clearPaints()
{
    brush->setPainting(false);
    brush->clear();
}

void Draw::disablePainting()
{
    clearPaints();
    enableDrawElements(false);
}
