#include "platform/face/tracker/MeshFaceTracking.h"

#include "platform/face/tracker/MeshRecognizer.h"

std::unique_ptr<Recognizer> MeshFaceTracking::createRecognizer(const QString &resourcesPath, QString &error)
{
    const auto models = ModelPack::load(resourcesPath, error);
    if (!models)
        return nullptr;
    auto recognizer = std::make_unique<MeshRecognizer>(*models);
    if (!recognizer->isValid()) {
        error = QStringLiteral("the face models can't be run on this processor");
        return nullptr;
    }
    return recognizer;
}
