#pragma once

#include <QRect>

/// The middle of a picture that fills `target` without being stretched.
inline QRect cropToFill(QSize picture, QSizeF target)
{
    const QSize size = target.scaled(picture, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    return {QPoint((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2), size};
}
