#pragma once

#include <QRectF>

enum class FitMode { Width, Height, Inside, Outside };

/// A rectangle of the proportions of `source`, centred on `target` and scaled to it.
inline QRectF fitRect(QSizeF source, const QRectF &target, FitMode mode)
{
    const qreal byWidth = target.width() / source.width();
    const qreal byHeight = target.height() / source.height();
    const qreal scale = mode == FitMode::Width ? byWidth
        : mode == FitMode::Height              ? byHeight
        : mode == FitMode::Inside              ? qMin(byWidth, byHeight)
                                               : qMax(byWidth, byHeight);
    QRectF fitted({}, source * scale);
    fitted.moveCenter(target.center());
    return fitted;
}
