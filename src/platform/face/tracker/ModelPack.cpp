#include "platform/face/tracker/ModelPack.h"

#include <QCryptographicHash>
#include <QDir>

std::optional<ModelPack> ModelPack::load(const QString &folder, QString &error)
{
    QFile file(QDir(folder).filePath(QStringLiteral(ZIB_FACE_MODELS_FILE)));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 can't be read: %2").arg(file.fileName(), file.errorString());
        return {};
    }
    ModelPack pack;
    pack._bytes = file.readAll();
    if (QCryptographicHash::hash(pack._bytes, QCryptographicHash::Sha256).toHex() != ZIB_FACE_MODELS_SHA256) {
        error = QStringLiteral("%1 is damaged: delete it and start again").arg(file.fileName());
        return {};
    }
    return pack;
}
