#pragma once

#include "platform/engine/Component.h"

#include <QDebug>

/// Which mask the player wears. The others see it because it is painted into the picture that is streamed.
class BadJokesARMaskController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The names of all that the scene has.
    ZIB_PROPERTY(QStringList, masks, setMasks)
    /// "" for none.
    ZIB_PROPERTY(QString, shownMask, setShownMask)

public:
    using Component::Component;

    void hideAllARMasks() { setShownMask({}); }

    void showARMask(const QString &arMask)
    {
        setShownMask(masks().contains(arMask) ? arMask : QString());
        qInfo().noquote() << "BadJokesARMaskController show:" << arMask;
    }
};
