#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QImage>

/// The device's pictures and videos. Each call is answered once, and never before it has returned.
class PhotoAlbum : public Published<PhotoAlbum>
{
public:
    enum class PickResult { Selected, Cancelled, Failed };
    /// The picture is null unless one was selected.
    using PickCallback = Callback<PickResult, QImage>;
    /// Whether the video was saved, and then where; otherwise why not.
    using SaveCallback = Callback<bool, QString>;

    virtual ~PhotoAlbum() = default;

    /// Lets the player choose a picture, which arrives upright and multiplied in size by `scale`.
    virtual void pickImage(double scale, PickCallback onFinished) = 0;

    /// Copies a video into the album, under a new name that starts with `prefix`.
    virtual void saveVideo(const QString &path, const QString &album, const QString &prefix, SaveCallback onFinished)
        = 0;
};
