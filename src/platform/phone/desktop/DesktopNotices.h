#pragma once

#include "platform/engine/Published.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells the player what happened where a phone would have shown a screen of its own.
class DesktopNotices : public QObject, public Published<DesktopNotices>
{
    Q_OBJECT
    QML_ELEMENT

public:
    static void post(const QString &text)
    {
        if (DesktopNotices *notices = instance())
            Q_EMIT notices->posted(text);
    }

Q_SIGNALS:
    void posted(const QString &text);
};
