#pragma once

#include "platform/engine/Component.h"

/// Hides the player's picture from the others, and shows it again.
class UIVideoController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, isVideoHidden, setIsVideoHidden, false)

public:
    using Component::Component;

    Q_INVOKABLE void onTapHideVideo();
};
