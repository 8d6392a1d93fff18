#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QImage>

/// The device's pictures and videos. Each call is answered once, and never before it has returned; a picture chosen
/// while an earlier one is still being read replaces it, and the earlier pick is not answered.
class PhotoAlbum : public Published<PhotoAlbum>
{
public:
    enum class PickResult { Selected, Cancelled, Failed };
    /// The picture is null unless one was selected.
    using PickCallback = Callback<PickResult, QImage>;
    /// Whether the video was saved, and then where; otherwise why not.
    using SaveCallback = Callback<bool, QString>;

    virtual ~PhotoAlbum() = default;

    /// Lets the player choose a picture, which arrives upright, multiplied in size by `scale` and no larger than
    /// `shownSize()`. It is read and decoded away from the main thread, within the budget of `readPicture`.
    virtual void pickImage(double scale, PickCallback onFinished) = 0;

    /// Copies a video into the album, under a new name that starts with `prefix`.
    virtual void saveVideo(const QString &path, const QString &album, const QString &prefix, SaveCallback onFinished)
        = 0;
};
