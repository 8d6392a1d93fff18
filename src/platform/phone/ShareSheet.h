#pragma once

#include "platform/engine/Published.h"

#include <QString>

/// Hands a text to whichever app the player wants it in.
class ShareSheet : public Published<ShareSheet>
{
public:
    virtual ~ShareSheet() = default;

    virtual void share(const QString &text) = 0;
};
