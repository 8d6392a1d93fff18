/*
 * Logs a failed call, takes back what the tap showed, then tells the player why.
 */
#include "lobby/common/SayFailure.h"

#include "core/net/ReplyError.h"
#include "lobby/shell/UILobbyController.h"
#include "ui/text/Unreachable.h"

#include <QDebug>

Delegate::ErrorDelegate sayFailure(QObject *owner, const char *line, const QString &refusal, std::function<void()> undo)
{
    return {owner, [line, refusal, undo](const QString &error) {
                qInfo().noquote() << line << error;
                // Calling an empty std::function throws, and `undo` is empty by default.
                if (undo)
                    undo();
                Q_EMIT UILobbyController::instance()->actionFailed(
                    ReplyError::isUnreachable(error) ? Unreachable::takenBack() : refusal);
            }};
}
