#include "platform/face/tracker/ModelPack.h"

#include <QDir>

#include <openssl/evp.h>

#include <array>

namespace {

// OpenSSL's digest uses the processor's own SHA instructions where it has them: checking the models at every start
// then takes a few milliseconds instead of some thirty.
QByteArray sha256Of(QByteArrayView bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), size_t(bytes.size()), digest.data(), &size, EVP_sha256(), nullptr))
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest.data()), size).toHex();
}

} // namespace

std::optional<ModelPack> ModelPack::load(const QString &folder, QString &error)
{
    QFile file(QDir(folder).filePath(QStringLiteral(ZIB_FACE_MODELS_FILE)));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 can't be read: %2").arg(file.fileName(), file.errorString());
        return {};
    }
    ModelPack pack;
    pack._bytes = file.readAll();
    if (sha256Of(pack._bytes) != ZIB_FACE_MODELS_SHA256) {
        error = QStringLiteral("%1 is damaged: delete it and start again").arg(file.fileName());
        return {};
    }
    return pack;
}
