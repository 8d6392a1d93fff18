// What it costs to track one camera frame of a moving face and to paint it with a mask.

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "room/face/FacePicture.h"
#include "room/face/detectors/Detectors.h"
#include "room/face/objects/FaceController.h"
#include "room/face/objects/FaceMeshController.h"
#include "room/face/objects/FaceSprite.h"
#include "support/Testing.h"
#include "support/face/FakeCamera.h"
#include "support/phone/FakePhone.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <iostream>

namespace {

constexpr int warmUpFrames = 30;
constexpr int frames = 300;

QTransform movementAt(int frame)
{
    const double wave = std::sin(frame / 10.0);
    return DrawnFaces::movement({50 * wave, 60 * std::cos(frame / 7.0)}, 15 * wave, 0.9 + 0.1 * wave);
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    const QGuiApplication qt(argc, argv);
    Application application;
    application.persistentDataPath = programPath(".."); // where the models lie
    Engine engine;
    FakePermissions permissions;
    permissions.grantAll();
    FakeCamera camera;
    MeshFaceTracking tracking;

    FacePicture picture;
    picture.activate();
    FaceController anchor;
    anchor.enableRecognition();
    FaceMeshController mesh(&anchor);
    mesh.enableRecognitionResult();
    FaceSprite mask(&anchor);
    mask.setSource(QUrl::fromLocalFile(sourcePath("tests/room/face/hat.svg")));
    mask.setWidth(22);
    mask.setHeight(28);
    mask.setZ(4);
    LaughDetection detector;
    detector.setEnabled(true);

    const QImage face = camera.picture.pixels;
    qint64 nanoseconds = 0;
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        camera.picture.pixels = DrawnFaces::moved(face, movementAt(frame));
        QElapsedTimer timer;
        timer.start();
        engine.step();
        picture.image();
        nanoseconds += frame < 0 ? 0 : timer.nsecsElapsed();
        if (!anchor.hasFace()) {
            std::cerr << "The face was lost in frame " << frame << std::endl;
            return 1;
        }
    }
    std::cout << Json{{"faceFrameMs", std::round(double(nanoseconds) / frames / 1e4) / 100}} << std::endl;
}
