#pragma once

#include "platform/engine/Properties.h"
#include "ui/pictures/FrameView.h"

/// A small picture as it would be with a look.
class LutPreview : public FrameView
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QString, lut, setLut)
    ZIB_PROPERTY(QImage, original, setOriginal)

public:
    explicit LutPreview(QQuickItem *parent = nullptr);

private:
    void _grade();
};
