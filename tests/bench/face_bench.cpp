// What it costs to track one camera frame of a moving face and to paint it with a mask, and to paint it alone:
// processor time of all threads together, so that neither more cores nor a busy machine change the figures much.
// `--light NAME` sees the face in one of the lights that the expressions are measured in, "dim room" say, with its
// noise drawn afresh on every frame.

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
#include "support/face/Lights.h"
#include "support/phone/FakePhone.h"

#include <QGuiApplication>

#include <ctime>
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
    application.persistentDataPath = programPath(".."); // The models lie there.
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
    const QStringList arguments = QCoreApplication::arguments();
    std::optional<Lights::Light> light;
    if (const qsizetype at = arguments.indexOf("--light"); at >= 0 && at + 1 < arguments.size()) {
        for (const Lights::Light &each : Lights::all() + Lights::variants())
            light = each.name == arguments[at + 1] ? each : light;
        if (!light)
            qFatal("No light %s", qPrintable(arguments[at + 1]));
    }
    std::clock_t spent = 0;
    std::clock_t painting = 0;
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        camera.picture.pixels = DrawnFaces::moved(face, movementAt(frame));
        if (light)
            camera.picture.pixels
                = Lights::drawnAfresh(*light, camera.picture.pixels, unsigned(frame + warmUpFrames + 1));
        const std::clock_t before = std::clock();
        engine.step();
        const std::clock_t tracked = std::clock();
        picture.image();
        const std::clock_t painted = std::clock();
        spent += frame < 0 ? 0 : painted - before;
        painting += frame < 0 ? 0 : painted - tracked;
        if (!anchor.hasFace()) {
            std::cerr << "The face was lost in frame " << frame << std::endl;
            return 1;
        }
    }
    const auto perFrame
        = [](std::clock_t clocks) { return std::round(1e5 * double(clocks) / CLOCKS_PER_SEC / frames) / 100; };
    std::cout << Json{{"faceFrameMs", perFrame(spent)}, {"facePaintMs", perFrame(painting)}} << std::endl;
}
