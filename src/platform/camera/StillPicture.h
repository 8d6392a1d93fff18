#pragma once

#include <QImage>

/// Reads a photograph or an SVG, cropped to fill `size`. Null when the file is neither.
QImage readStillPicture(const QString &file, QSize size);
