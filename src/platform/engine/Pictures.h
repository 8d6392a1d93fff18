#pragma once

#include "platform/engine/Callback.h"

#include <QImage>

#include <functional>

class QThreadPool;

/// What a picture from outside may cost. A longer file, or a header that claims more pixels, is refused before it is
/// decoded: a photo of any camera fits, a decompression bomb does not.
inline constexpr qint64 mostPictureBytes = 64LL << 20;
inline constexpr qint64 mostPicturePixels = 8192LL * 8192;

/// The size a picture shown in the app needs at most: no screen of it is higher than the canvas.
QSize shownSize(QSize size);

/// Decodes a picture that comes from outside the app (a file the player picked, a download), upright, at the size that
/// `sized` gives for its own size (as it is, by default). Null when it can't be read, when it is over the budget above,
/// or when its bytes end before the picture does: a JPEG, GIF or BMP cut short decodes without an error, grey, black or
/// noise where the rest was. It takes as long as the picture is large: the app's own thread calls the two below.
QImage readPicture(QByteArray bytes, const std::function<QSize(QSize)> &sized = {});

/// Decodes as `readPicture` does, on `pictureThreads()`, and answers on the main thread, so that no picture stalls the
/// app's video and games. A picture small enough to cost no more than a frame's slack is answered at once.
void decodePicture(QByteArray bytes, std::function<QSize(QSize)> sized, Callback<QImage> onDecoded);

/// Reads the file and decodes it as `readPicture` does; a file longer than the budget is not read.
QImage readPictureFile(const QString &path, const std::function<QSize(QSize)> &sized = {});

/// Reads the file and decodes it as `decodePicture` does, all of it away from the main thread.
void readPictureFile(const QString &path, std::function<QSize(QSize)> sized, Callback<QImage> onDecoded);

/// The threads that decode pictures.
QThreadPool &pictureThreads();

/// Whether the bytes stop before the end of the JPEG, GIF or BMP picture that they begin. Other kinds are told whole:
/// their decoders refuse them when they are cut short.
bool isCutShort(const QByteArray &bytes);
