/*
 * Serves pictures from either a running feed, of a webcam or a video file, or a single still. At
 * most one of the two is set, and both isOpen() and takePicture() look at the feed first. Once
 * playFile() has accepted a file, devices() and open() no longer turn to the webcams, whose list
 * is made only when first needed.
 */
#include "platform/camera/LinuxCamera.h"

#include "platform/camera/CameraList.h"
#include "platform/camera/StillPicture.h"
#include "platform/camera/VideoFeed.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {

bool isVideo(const QString &file)
{
    return QFileInfo(file).isReadable() && QMimeDatabase().mimeTypeForFile(file).name().startsWith(u"video/");
}

} // namespace

LinuxCamera::LinuxCamera() = default;
LinuxCamera::~LinuxCamera() = default;

bool LinuxCamera::playFile(const QString &file)
{
    // A video is accepted by its type alone, while anything else must prove readable as a picture
    // of one pixel.
    if (!isVideo(file) && readStillPicture(file, {1, 1}).isNull())
        return false;
    _file = file;
    // A valid size means that open() was called without a close() since, so the file takes over at
    // once at that size.
    if (_size.isValid())
        _openFile();
    return true;
}

QList<CameraInfo> LinuxCamera::devices()
{
    if (!_file.isEmpty())
        return {{QFileInfo(_file).fileName(), true, {}}};
    QList<CameraInfo> devices;
    for (const CameraList::Entry &webcam : _webcams().entries())
        devices.append(webcam.info);
    return devices;
}

void LinuxCamera::open(const QString &name, QSize size, int framesPerSecond)
{
    // Also resets the feed, which must be null for the loop below to open a webcam.
    close();
    _size = size;
    if (!_file.isEmpty())
        return _openFile();
    for (const CameraList::Entry &webcam : _webcams().entries()) {
        // The first match wins, so of two webcams with the same name the earlier one is opened.
        if (!_feed && (name.isEmpty() || webcam.info.name == name))
            _feed = VideoFeed::fromWebcam(webcam.path, size, framesPerSecond);
    }
}

void LinuxCamera::close()
{
    _size = {};
    _still = {};
    _feed.reset();
}

bool LinuxCamera::isOpen() const
{
    return _feed ? !_feed->hasFailed() : !_still.isNull();
}

std::optional<CameraPicture> LinuxCamera::takePicture()
{
    // A feed gives each picture once, but a still is given again at every call.
    const QImage pixels = _feed ? _feed->takePicture() : _still;
    return pixels.isNull() ? std::nullopt : std::optional(CameraPicture{pixels});
}

CameraList &LinuxCamera::_webcams()
{
    if (!_webcamList)
        _webcamList = std::make_unique<CameraList>();
    return *_webcamList;
}

void LinuxCamera::_openFile()
{
    _feed = isVideo(_file) ? VideoFeed::fromFile(_file, _size) : nullptr;
    _still = _feed ? QImage() : readStillPicture(_file, _size);
}
