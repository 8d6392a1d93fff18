#include "lobby/common/SayFailure.h"

#include "core/net/ReplyError.h"
#include "lobby/shell/UILobbyController.h"

#include <QCoreApplication>
#include <QDebug>

Delegate::ErrorDelegate sayFailure(QObject *owner, const char *line, const QString &refusal, std::function<void()> undo)
{
    return {owner, [line, refusal, undo](const QString &error) {
                qInfo().noquote() << line << error;
                if (undo)
                    undo();
                const QString unreachable
                    = QCoreApplication::translate("SayFailure", "Zib can’t be reached. Try again soon.");
                Q_EMIT UILobbyController::instance()->actionFailed(ReplyError::isUnreachable(error) ? unreachable
                                                                                                    : refusal);
            }};
}
