#include "platform/phone/desktop/FolderAlbum.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Pictures.h"
#include "platform/phone/desktop/PictureDialogController.h"

#include <QDateTime>
#include <QDir>

namespace {

QString freeName(const QDir &folder, const QString &prefix, const QString &suffix)
{
    const QString stem
        = prefix + QDateTime::fromMSecsSinceEpoch(Clock::instance()->epochMs()).toString("yyyy-MM-dd_HH-mm-ss");
    QString name = stem + '.' + suffix;
    for (int copy = 2; folder.exists(name); ++copy)
        name = QString("%1_%2.%3").arg(stem, QString::number(copy), suffix);
    return folder.filePath(name);
}

} // namespace

FolderAlbum::FolderAlbum(QString videosFolder)
    : _videosFolder(std::move(videosFolder))
{
}

void FolderAlbum::pickImage(double scale, PickCallback onFinished)
{
    PictureDialogController::instance()->open(
        {this, [this, scale, onFinished](const QString &path) {
             if (path.isEmpty())
                 return onFinished(PickResult::Cancelled, {});
             const int pick = ++_picks;
             const auto onRead = [this, pick, onFinished](const QImage &picture) {
                 // A large picture takes longer: one picked after it may be ready first, and is the player's choice.
                 if (pick == _picks)
                     onFinished(picture.isNull() ? PickResult::Failed : PickResult::Selected, picture);
             };
             // Decoded at the size asked for: a camera's photo, whole, is more than a reader may allocate, and more
             // than the app can encode, send or show without a stall.
             readPictureFile(path,
                             [scale](QSize size) {
                                 return shownSize((size * scale).expandedTo({1, 1}));
                             },
                             {this, onRead});
         }});
}

void FolderAlbum::saveVideo(const QString &path, const QString &album, const QString &prefix, SaveCallback onFinished)
{
    const QDir folder(QDir(_videosFolder).filePath(album));
    const QString target = freeName(folder, prefix, QFileInfo(path).suffix());
    // QFile::copy never overwrites, and leaves no half-written file behind.
    QFile video(path);
    folder.mkpath(".");
    const bool isSaved = video.copy(target);
    after(0, [=, report = isSaved ? target : video.errorString()] { onFinished(isSaved, report); });
}
