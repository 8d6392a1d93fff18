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
    // Of those that nothing holds any more, one is painted again; the others would only take up memory.
    const auto unheld = std::ranges::partition(_pictures, [](const QImage &picture) { return !picture.isDetached(); });
    if (!unheld.empty()) {
        _pictures.erase(unheld.begin() + 1, unheld.end());
        return _pictures.back();
    }
    if (_pictures.size() == mostPictures)
        _pictures.erase(_pictures.begin());
    return _pictures.emplace_back(size, format);
}
