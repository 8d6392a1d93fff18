#pragma once

#include "ui/text/Fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Hands QML the whole font, since it can name only one family itself.
class Lettering : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QFont text(int pixelSize) const { return Fonts::text(pixelSize); }
};
