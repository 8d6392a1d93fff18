#pragma once

#include "room/face/objects/FaceSheet.h"

#include <QColor>

/// Plain text or an emoji, centred, wrapped and as large as fits: `FaceText { text: "🍎"; y: 13; width: 12 }`.
class FaceText : public FaceSheet
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QString, text, setText)
    ZIB_PROPERTY(QColor, textColor, setTextColor, Qt::white)
    /// The largest the letters get, in centimetres.
    ZIB_PROPERTY(qreal, fontSize, setFontSize, 100)

public:
    explicit FaceText(QObject *parent = nullptr);

protected:
    void draw(QPainter &painter, const QRectF &bounds) override;
};
