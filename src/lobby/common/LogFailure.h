#pragma once

#include "core/net/Delegate.h"

#include <QDebug>

/// The error callback of a request whose failure changes nothing on screen.
inline Delegate::ErrorDelegate logFailure(QObject *owner, const char *line)
{
    return {owner, [line](const QString &error) { qInfo().noquote() << line << error; }};
}
