#pragma once

#include <QImage>

#include <functional>

/// Decodes a picture that comes from outside the app (a file the player picked, a download), upright, at the size that
/// `sized` gives for its own size (as it is, by default). Null when it can't be read or when its bytes end before the
/// picture does: a JPEG, GIF or BMP cut short decodes without an error, grey, black or noise where the rest was.
QImage readPicture(QByteArray bytes, const std::function<QSize(QSize)> &sized = {});

/// Whether the bytes stop before the end of the JPEG, GIF or BMP picture that they begin. Other kinds are told whole:
/// their decoders refuse them when they are cut short.
bool isCutShort(const QByteArray &bytes);
