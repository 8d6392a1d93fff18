#pragma once

#include "platform/engine/Published.h"

/// Taps that the player feels. A device without a motor has no instance, and the taps do nothing.
class Haptics : public Published<Haptics>
{
public:
    enum class Strength { Light, Medium, Heavy };

    virtual ~Haptics() = default;

    static void light() { tap(Strength::Light); }
    static void medium() { tap(Strength::Medium); }
    static void heavy() { tap(Strength::Heavy); }

protected:
    virtual void pulse(Strength strength) = 0;

private:
    static void tap(Strength strength)
    {
        if (Haptics *motor = instance())
            motor->pulse(strength);
    }
};
