#pragma once

#include "platform/phone/Haptics.h"
#include "ui/behaviour/Animator.h"

/// Lets the start countdown be felt.
class Countdown : public Animator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Animator::Animator;

    Q_INVOKABLE void lightTapticPulse() { Haptics::light(); }
};
