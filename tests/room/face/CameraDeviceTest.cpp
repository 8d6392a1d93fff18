/*
 * Follows the camera from the permission to the finished picture: when a device is opened, how its
 * images are turned and mirrored, and who tracks them. The tests change camera between frames and
 * compare picture() with it or with the backdrop.
 */
#include "FaceSceneTest.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "support/TestLog.h"

#include <QPainter>

using CameraDeviceTest = FaceSceneTest;

TEST_F(CameraDeviceTest, OpensTheFrontCameraOnceAndOnlyAfterTheGrant)
{
    phone.permissions.granted.clear();
    camera.plugged = {{"Back", false, {}}, {"Front", true, {}}, {"Other", true, {}}};
    start();
    // Even a direct call opens nothing without the grant, and waiting for the grant is not
    // reported as a missing camera.
    picture().cameraDevice.openCameraDevice();
    frames(5);
    EXPECT_TRUE(camera.opened.isEmpty());
    EXPECT_FALSE(phone.permissions.isGranted(Permission::Camera));
    EXPECT_FALSE(picture().isCameraMissing());

    phone.permissions.request(Permission::Camera);
    frames();
    picture().cameraDevice.openCameraDevice();
    // The second call finds the camera open and adds no entry; of the two front cameras the first
    // is taken.
    EXPECT_EQ(camera.opened, QStringList{"Front"});

    scenes.unloadAll();
    EXPECT_FALSE(camera.isOpen());
}

TEST_F(CameraDeviceTest, GoesOnWithoutACameraAndNoticesOneComeAndGo)
{
    const auto plugged = std::exchange(camera.plugged, {});
    start();
    advance(3);
    EXPECT_TRUE(picture().isCameraMissing());
    EXPECT_EQ(picture().image(), picture().plane.backdrop());
    // The error is logged once, however many frames go by without a camera.
    EXPECT_EQ(TestLog::text().count("Camera creation error!"), 1);

    camera.plugged = plugged;
    frames();
    EXPECT_FALSE(picture().isCameraMissing());
    EXPECT_EQ(picture().image(), camera.picture.pixels.mirrored(true, false));

    camera.plugged.clear();
    camera.close();
    frames();
    EXPECT_TRUE(picture().isCameraMissing());
    EXPECT_EQ(picture().image(), picture().plane.backdrop());
}

TEST_F(CameraDeviceTest, ShowsEveryRotationUprightMirroredAndAsHighAsTheScreen)
{
    QImage upright(120, 160, QImage::Format_RGB32);
    upright.fill(Qt::blue);
    // Red marks the upright picture's top left quarter, which mirroring brings to the top right.
    // At a height of 960 the picture is 720 wide, so its sides lie outside the 540 shown.
    QPainter(&upright).fillRect(0, 0, 60, 80, Qt::red);
    start();
    int reshapes = 0;
    picture().cameraDevice.onCameraTexture.addListener(&owner, [&] { ++reshapes; });

    for (const int angle : {0, 180, 90, 270}) {
        // The image is turned back by the angle it reports, so applying that angle makes it
        // upright again.
        camera.picture = {upright.transformed(QTransform().rotate(-angle)), angle};
        frames(2);
        const QImage image = picture().image();
        EXPECT_EQ(image.pixelColor(539, 0), Qt::red) << angle;
        EXPECT_EQ(image.pixelColor(0, 0), Qt::blue) << angle;
        EXPECT_EQ(image.pixelColor(539, 959), Qt::blue) << angle;
    }
    // One per angle, not one per frame. The step from 0 to 180 counts although the size stays the
    // same.
    EXPECT_EQ(reshapes, 4);
}

TEST_F(CameraDeviceTest, EachImageIsProcessedOnceAndByTheFirstManagerAlone)
{
    start();
    picture().manager.enableCameraImage();
    FaceTrackingManager second(&picture().cameraDevice, nullptr);
    second.enableCameraImage();
    frames(3);
    // Three frames give 3 images and not 6, so the second manager processes none.
    EXPECT_EQ(face.imageCount, 3);
    EXPECT_EQ(FaceTrackingManager::instance(), &picture().manager);

    picture().manager.removeOnCameraImage();
    frames();
    // The second manager does not take over when the first one stops.
    EXPECT_EQ(face.imageCount, 3);
}

TEST_F(CameraDeviceTest, WithoutTheModelsThereIsOneErrorAndStillAPicture)
{
    // No models are copied for this tracker, so it cannot find a face; the scene has to go on
    // without one.
    MeshFaceTracking real;
    start();
    loadGame("MouthDetection { enabled: true }");
    advance(1);
    EXPECT_EQ(TestLog::text().count("no face tracking"), 1);
    EXPECT_EQ(picture().image(), camera.picture.pixels.mirrored(true, false));
}
