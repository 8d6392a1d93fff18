#include "platform/camera/PicturePool.h"

#include <algorithm>

namespace {

/// Frames on their way to the screen, the encoder and the tracker at once. Beyond that, a frame held for long is
/// left to its holder.
constexpr size_t mostPictures = 6;

} // namespace

QImage &PicturePool::spare(QSize size, QImage::Format format)
{
    std::erase_if(_pictures,
                  [&](const QImage &picture) { return picture.size() != size || picture.format() != format; });
    if (const auto spare = std::ranges::find_if(_pictures, &QImage::isDetached); spare != _pictures.end())
        return *spare;
    if (_pictures.size() == mostPictures)
        _pictures.erase(_pictures.begin());
    return _pictures.emplace_back(size, format);
}
