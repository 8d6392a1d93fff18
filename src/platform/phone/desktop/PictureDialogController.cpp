/*
 * Keeps the state of a file dialog that is drawn elsewhere: open() lists a folder, go() enters
 * another or picks a file, and _finish() closes the dialog and answers the callback. One callback
 * waits at a time.
 */
#include "platform/phone/desktop/PictureDialogController.h"

#include "platform/engine/PictureProvider.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

void PictureDialogController::open(Callback<QString> onChosen)
{
    // A caller still waiting from an earlier open() gets "" before its callback is replaced.
    cancel();
    _onChosen = std::move(onChosen);
    const QString start
        = _folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : _folder;
    // The folder shown last may have been removed since, so the home folder takes its place.
    _list(QFileInfo(start).isDir() ? start : QDir::homePath());
    setIsPathWrong(false);
    setIsOpen(true);
}

void PictureDialogController::go(QString path)
{
    if (path == "~" || path.startsWith("~/"))
        path.replace(0, 1, QDir::homePath());
    // With "/home/a/Pictures" shown, "../b.png" becomes "/home/a/b.png"; an absolute path ignores
    // the folder.
    path = QDir::cleanPath(QDir(_folder).absoluteFilePath(path));
    const QFileInfo file(path);
    setIsPathWrong(!file.exists());
    if (!file.exists())
        return;
    if (file.isDir())
        _list(QDir(path).canonicalPath());
    else
        _finish(path);
}

void PictureDialogController::_list(const QString &path)
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns += "*." + format;

    QVariantList entries;
    const auto kinds = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable;
    for (const QFileInfo &file : QDir(path).entryInfoList(patterns, kinds, QDir::DirsFirst | QDir::IgnoreCase)) {
        entries += QVariantMap{
            {"name", file.fileName()},
            {"path", file.filePath()},
            {"thumbnail",
             QString("image://%1/%2").arg(PictureProvider::name, QUrl::toPercentEncoding(file.filePath()))},
            {"isFolder", file.isDir()}};
    }
    setFolder(path);
    setEntries(entries);
}

void PictureDialogController::_finish(const QString &path)
{
    setIsOpen(false);
    // The member is emptied before the callback runs, so that a callback that calls open() again
    // doesn't lose its new one.
    std::exchange(_onChosen, {})(path);
}
