#include "room/face/loader/SceneLoader.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "room/face/camera/FaceTrackingManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {

bool staysInFolder(const QString &path)
{
    return QDir::isRelativePath(path) && !path.split('/').contains("..");
}

// Gives what went wrong, if anything.
QString copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (source.error() != QFile::NoError)
        return source.errorString();

    QDir().mkpath(QFileInfo(to).path());
    QSaveFile target(to);
    const bool isWritten = target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.commit();
    return isWritten ? QString() : target.errorString();
}

} // namespace

void SceneLoader::copyResources(const QString &list, const QString &from, const QString &to)
{
    for (const QString &line : QString(list).remove('\r').split('\n', Qt::SkipEmptyParts)) {
        if (!staysInFolder(line)) {
            qWarning().noquote() << "[SceneLoader] not a file of the resource folder:" << line;
            continue;
        }
        const QString source = from + '/' + line;
        const QString target = to + '/' + line;
        if (QFile::exists(target))
            continue;
        qInfo().noquote() << "[SceneLoader] copying from" << source << "to" << target;
        // Whoever needs the file reports that it is missing.
        if (const QString error = copyWhole(source, target); !error.isEmpty())
            qInfo().noquote() << "[SceneLoader] not copied:" << error;
    }
}

void SceneLoader::start()
{
    SceneManager::instance()->prepare(scene);
    QFile list(":/qt/qml/Zib/Room/Face/loader/ResourcesList");
    list.open(QIODevice::ReadOnly);
    // The shipped files lie beside the folder of programs.
    const QString folder = FaceTrackingManager::resourceFolder;
    // Only the face tracker reads the copies, so they may be made with it while the scene is made: a first start
    // waited for them.
    FaceTrackingManager::prepareRecognizer(
        [names = QString::fromUtf8(list.readAll()),
         from = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + folder),
         to = Application::instance()->persistentDataPath + '/' + folder] { copyResources(names, from, to); });
    SceneManager::instance()->load(scene);
}
