#pragma once

#include "room/face/objects/FaceBrush.h"

/// The drawer's hand on the nose brush: one tap puts it down, and the next lifts it.
/// The paint is part of this player's picture, so the others see it in the video and nothing else is sent.
class Draw : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(FaceBrush, brush)
    /// The drawing area and the colours are on show.
    ZIB_PROPERTY(bool, areDrawElementsShown, enableDrawElements)
    /// "pink" or "green". It is kept from turn to turn.
    ZIB_PROPERTY(QString, color, setColor, "pink")

public:
    using Component::Component;

    Q_INVOKABLE void onTapDrawBackground();
    /// Ends the stroke, if any, and begins one in this colour.
    Q_INVOKABLE void onTapColor(const QString &color);

    /// Lifts the brush and wipes the picture.
    Q_INVOKABLE void clearPaints();
    /// The same, and puts the drawing area away.
    void disablePainting();
};
