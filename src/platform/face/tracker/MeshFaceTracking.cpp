/*
 * Builds the recognizer on a background thread ahead of time, and hands it over when asked for
 * with the same folder. Otherwise it is built on the spot.
 */
#include "platform/face/tracker/MeshFaceTracking.h"

#include "platform/face/tracker/MeshRecognizer.h"

#include <QDir>

// Reading the models and readying their networks takes a while, which the start of the app need not wait for.
void MeshFaceTracking::prepareRecognizer(const QString &resourcesPath, const std::function<void()> &fill)
{
    _preparedPath = QDir::cleanPath(resourcesPath);
    // The captures are copies because the thread may outlive this call. `fill` returns before the
    // models are read.
    _prepared = std::async(std::launch::async, [resourcesPath, fill] {
        fill();
        return _make(resourcesPath);
    });
}

std::unique_ptr<Recognizer> MeshFaceTracking::createRecognizer(const QString &resourcesPath, QString &error)
{
    // Taking the result leaves the future invalid, so a prepared recognizer is handed out once;
    // get() waits if it is unfinished.
    const bool isPrepared = _prepared.valid() && QDir::cleanPath(resourcesPath) == _preparedPath;
    Made made = isPrepared ? _prepared.get() : _make(resourcesPath);
    error = made.error;
    return std::move(made.recognizer);
}

MeshFaceTracking::Made MeshFaceTracking::_make(const QString &resourcesPath)
{
    Made made;
    const auto models = ModelPack::load(resourcesPath, made.error);
    if (!models)
        return made;
    auto recognizer = std::make_unique<MeshRecognizer>(*models);
    if (!recognizer->isValid())
        made.error = QStringLiteral("the face models can't be run on this processor");
    else
        made.recognizer = std::move(recognizer);
    return made;
}
