#pragma once

#include "platform/engine/Published.h"

enum class Permission { Camera, Microphone, Contacts, Storage };

/// What the player has allowed the app to use.
class Permissions : public Published<Permissions>
{
public:
    virtual ~Permissions() = default;

    virtual bool isGranted(Permission permission) const = 0;

    /// Asks the player; the answer shows in isGranted(), at once or later. Call it only in answer to a tap that says
    /// what it is for: a desktop has no prompt of its own, so there the tap is the consent.
    virtual void request(Permission permission) = 0;
};
