#pragma once

#include "core/net/Delegate.h"

#include <functional>

/// The error callback of a friend action (Add, an answer to a request, remove, block, unblock, wave), which the row
/// showed as done at the tap: it undoes what the row showed and tells the player why, with the action's own `refusal`
/// when the backend refused it and "Zib can't be reached" when it did not answer or answered badly.
Delegate::ErrorDelegate sayFailure(QObject *owner, const char *line, const QString &refusal,
                                   std::function<void()> undo = {});
