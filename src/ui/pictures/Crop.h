#pragma once

#include <QRect>

/// The part of a picture that fills `target` without being stretched. Of the height to spare, `topShare` is cut above.
inline QRect cropToFill(QSize picture, QSizeF target, qreal topShare = 0.5)
{
    const QSize size = target.scaled(picture, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    return {QPoint((picture.width() - size.width()) / 2, int((picture.height() - size.height()) * topShare)), size};
}
