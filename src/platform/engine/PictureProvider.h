#pragma once

#include <QQuickAsyncImageProvider>

/// Shows a picture file of the player's in QML as "image://picture/" + its percent-encoded path, read as every
/// picture from outside is: within the budget, away from the main thread, and as an empty picture (of no size) when it
/// can't be used, cut short for one.
class PictureProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto name = "picture";

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
