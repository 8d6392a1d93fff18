#pragma once

#include <QRect>

#include <algorithm>

/// The part of a picture that fills `target` without being stretched. Of the height to spare, `topShare` is cut above.
inline QRect cropToFill(QSize picture, QSizeF target, qreal topShare = 0.5)
{
    const QSize size = target.scaled(picture, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    return {QPoint((picture.width() - size.width()) / 2, int((picture.height() - size.height()) * topShare)), size};
}

/// The part of a picture to show in `target`: it fills it, unless that would show less than `minimumHeightShare` of the
/// picture's height. Then it is as wide as the picture and that high, and shows narrower than the target.
inline QRect cropToShow(QSize picture, QSizeF target, qreal topShare, qreal minimumHeightShare)
{
    const QRect crop = cropToFill(picture, target, topShare);
    const int least = int(picture.height() * std::clamp(minimumHeightShare, 0.0, 1.0));
    if (crop.height() >= least)
        return crop;
    return {0, int((picture.height() - least) * topShare), picture.width(), least};
}
