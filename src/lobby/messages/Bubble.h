#pragma once

#include "platform/engine/Properties.h"

#include <QUuid>
#include <QtQml/qqmlregistration.h>

/// One message of a conversation.
class Bubble : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a conversation.")
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isOwn MEMBER isOwn CONSTANT)

public:
    /// `Refused` can never go: one of the two has blocked the other.
    enum Delivery { Delivered, Sending, Unsent, Refused };
    Q_ENUM(Delivery)

    ZIB_PROPERTY(Delivery, delivery, setDelivery, Delivered)

public:
    Bubble(const QString &text, bool isOwn,
           const QString &clientId = QUuid::createUuid().toString(QUuid::WithoutBraces))
        : text(text)
        , isOwn(isOwn)
        , clientId(clientId)
    {
    }

    const QString text;
    const bool isOwn;
    /// Unsent because the backend could not be reached: it goes by itself once the backend answers.
    bool isAwaitingBackend = false;
    /// Sent with every try, so that a try that the backend took without answering is not kept twice.
    const QString clientId;
};
