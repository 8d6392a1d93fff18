#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QStringList>

/// Prepares a text message for the player to send.
class MessageComposer : public Published<MessageComposer>
{
public:
    virtual ~MessageComposer() = default;

    /// `onFinished` learns whether the composer took the message.
    virtual void compose(const QString &body, const QStringList &recipients, Callback<bool> onFinished) = 0;
};
