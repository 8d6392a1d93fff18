#pragma once

#include <QImage>

#include <vector>

/// For a picture made anew every frame: its memory is painted over again once nothing else holds that frame.
/// Fresh memory costs more than the painting, for each of its pages is cleared by the system on first touch.
class PicturePool
{
public:
    /// A picture of that size and format that only the pool holds, to be painted in place and then handed out. It
    /// holds whatever was painted on it last, and is valid until the next call.
    QImage &spare(QSize size, QImage::Format format);
    /// For when no more pictures are being made: the pool lets go of its memory.
    void clear() { _pictures.clear(); }

private:
    std::vector<QImage> _pictures;
};
