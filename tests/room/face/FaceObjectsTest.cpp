/*
 * Places objects on or beside a face, renders the scene and searches the picture for marker
 * colours. wear() builds the scene around a lime card type named Dot, and dot() returns the area
 * it covers, which is empty when it is hidden. Most tests steer the face by hand through face; the
 * first one calls useTheRealTracker() before wear() and moves a drawn face in the camera picture
 * instead.
 */
#include "FaceSceneTest.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "room/face/loader/SceneLoader.h"
#include "room/face/objects/FaceBrush.h"
#include "room/face/objects/FaceCard.h"
#include "room/face/objects/FaceMeshController.h"
#include "room/face/objects/FacesController.h"

#include <QDir>

namespace {

constexpr QRgb lime = 0xff00ff00;
constexpr QRgb pink = 0xffff00e5;

/// The smallest rectangle that holds every pixel of this colour.
QRect extentOf(QRgb colour, const QImage &image)
{
    QPolygon found;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0, width = image.width(); x < width; ++x) {
            // The colour must match exactly, alpha included, so pixels blended at an edge do not
            // count.
            if (row[x] == colour)
                found.append({x, y});
        }
    }
    // The corners are inclusive: pixels from x 3 to x 5 give a width of 3. With no pixel found the
    // rectangle is empty, which the tests read as invisible.
    return found.boundingRect();
}

class FaceObjectsTest : public FaceSceneTest
{
protected:
    void wear(const QByteArray &onTheHead, const QByteArray &beside = {})
    {
        start();
        // The first argument lands inside the anchor Face0 and moves with the head; the second
        // stands next to the anchor and keeps its place in front of the camera.
        loadGame("component Dot: FaceCard { color: 'lime'; borderWidth: 0; width: 3 }\n"
                 "FacesController { FaceController { objectName: 'Face0'; FaceMeshController {}\n"
                 + onTheHead + "}\n" + beside + "}");
        // These instances come from the scene just loaded, so the subscriptions have to follow
        // loadGame.
        FaceController::instance()->enableRecognition();
        FacesController::instance()->enableOnRecognitionResult();
        FaceMeshController::instance()->enableRecognitionResult();
        frames();
    }

    void useTheRealTracker()
    {
        // The models are in the profile before the tracker is made, and so before the scene
        // starts.
        SceneLoader::copyResources(QDir(programPath("../models")).entryList(QDir::Files).join('\n'),
                                   programPath("../models"), profile.filePath("models"));
        real.emplace();
    }

    static QRect dot() { return extentOf(lime, picture().image()); }

    static void save(const QString &name)
    {
        // An empty path means that no picture is wanted.
        if (const QString file = shotPath(name); !file.isEmpty())
            picture().image().save(file);
    }

    std::optional<MeshFaceTracking> real;
};

} // namespace

TEST_F(FaceObjectsTest, ObjectsKeepTheirPlaceOnAReallyTrackedHeadAndGoWithIt)
{
    useTheRealTracker();
    wear(R"(Dot { y: -0.5; z: 7.6; billboard: true }
            FaceSprite { source: "hat.svg"; y: 14; z: 2; width: 22 }
            FaceCard { text: "Mice pays his bear"; y: 6.8; z: 5; width: 14; height: 5 }
            FaceLandmark { point: FaceLandmark.Chin; FaceText { text: "🍎"; y: -2; width: 8 } }
            FaceText { text: "🌻"; x: 8; z: -4; width: 12 })");
    const QImage neutral = camera.picture.pixels;
    // The width on the unmoved head is the measure for the scaled ones below.
    const int width = dot().width();

    struct Case
    {
        QPointF by;
        qreal degrees;
        qreal scale;
    };
    int index = 0;
    for (const auto &[by, degrees, scale] :
         {Case{{0, 0}, 0, 1}, {{-90, 200}, 0, 0.6}, {{40, 0}, 28, 0.8}, {{0, 90}, -15, 1.25}}) {
        // Each movement starts from the neutral picture, so the cases do not add up.
        camera.picture.pixels = DrawnFaces::moved(neutral, DrawnFaces::movement(by, degrees, scale));
        frames(3);
        save(QString("face-follow-%1").arg(++index));
        // The picture is mirrored, so x changes its sign: a shift by (-90, 200) in the camera is
        // expected at (90, 200) from the nose. The tolerance grows with the head, from 12 pixels
        // at 0.6 to 25 at 1.25.
        EXPECT_LT(QLineF(dot().center(), DrawnFaces::nose + QPointF(-by.x(), by.y())).length(), 20 * scale) << index;
        EXPECT_NEAR(dot().width(), width * scale, 9) << index;
    }

    // Grey holds no face, so nothing worn may be left in the picture. One frame with the face back
    // is enough to bring the dot back to the nose.
    camera.picture.pixels.fill(Qt::gray);
    frames();
    EXPECT_EQ(picture().image(), camera.picture.pixels);
    camera.picture.pixels = neutral;
    frames();
    EXPECT_TRUE(dot().contains(DrawnFaces::nose.toPoint()));
}

TEST_F(FaceObjectsTest, TheFaceHidesWhatIsBehindTheHeadUntilItTurns)
{
    wear("Instantiator { Dot { z: -9 } }");
    EXPECT_TRUE(dot().isEmpty());

    // Turning by 60 degrees takes the point (0, 0, -9) to about (-7.8, 0, -4.5), out from behind
    // the face and to the left, hence the limit of 200 in a picture 540 wide.
    face.rotation = QQuaternion::fromAxisAndAngle(0, 1, 0, 60);
    frames();
    ASSERT_FALSE(dot().isEmpty());
    EXPECT_LT(dot().right(), 200);
}

TEST_F(FaceObjectsTest, TextReadsTheRightWayFromBothSidesAndStaysOnItsCard)
{
    wear("Dot { objectName: 'card'; text: 'I _ _ _'; textColor: '#ff00e5'; z: 5; width: 16; height: 8 }");
    auto *card = find<FaceCard>("card");
    for (const int turn : {0, 180}) {
        card->setTurn(turn);
        frames();
        const QImage aboveTheDashes = picture().image().copy(0, 0, 540, dot().center().y());
        ASSERT_FALSE(extentOf(pink, aboveTheDashes).isEmpty());
        EXPECT_LT(extentOf(pink, aboveTheDashes).right(), 270) << turn;
    }

    card->setText("Supercalifragilistic words wrap and shrink until they fit");
    frames();
    // The second argument asks for the text to lie strictly inside, without touching the card's
    // edge.
    EXPECT_TRUE(dot().contains(extentOf(pink, picture().image()), true));
}

TEST_F(FaceObjectsTest, SomethingThrownShrinksWithDistanceAndIsUnseenBehindTheCameraOrTheHead)
{
    wear({}, "Dot { objectName: 'ball'; z: 5 }");
    EXPECT_TRUE(dot().isEmpty());
    // The width falls with distance, 348 at 10 and 174 at 20. At 100 about 35 pixels would remain,
    // so the 0 there means that the head hides the ball.
    for (const auto &[z, pixels] : {std::pair(-10, 348), {-20, 174}, {-40, 87}, {-100, 0}}) {
        find<FaceObject>("ball")->setZ(z);
        frames();
        EXPECT_NEAR(dot().width(), pixels, 7) << z;
    }
}

TEST_F(FaceObjectsTest, ASheetBlendsWithThePictureEvenWhenItIsLargerThanThat)
{
    camera.picture.pixels.fill(Qt::red);
    wear({}, "FaceObject { opacity: 0.5; Dot { z: -2; rotation: 30; width: 40 } }");
    // Half lime over red gives 127.5 in both channels. Opposite corners are sampled because the
    // sheet has to cover the whole picture.
    for (const QPoint corner : {QPoint(0, 0), QPoint(539, 959)}) {
        const QColor colour = picture().image().pixelColor(corner);
        EXPECT_NEAR(colour.red(), 128, 2);
        EXPECT_NEAR(colour.green(), 128, 2);
    }
}

TEST_F(FaceObjectsTest, TheWearerMaySeeLessThanTheOthersAndTheFilterComesLast)
{
    wear("FaceObject { objectName: 'secret'; hiddenFromWearer: true; z: 5; Dot {} }");
    picture().setColorGrading([](QImage &image) { image.invertPixels(); });
    frames();
    // Lime with its colours inverted and alpha kept. Finding it proves that the filter runs after
    // the objects are drawn.
    constexpr QRgb invertedLime = 0xffff00ff;
    EXPECT_FALSE(extentOf(invertedLime, picture().image()).isEmpty());
    QImage plain = camera.picture.pixels.mirrored(true, false);
    plain.invertPixels();
    // The wearer's picture lacks the object but still has the filter.
    EXPECT_EQ(picture().ownImage(), plain);

    find<FaceObject>("secret")->setHiddenFromWearer(false);
    frames();
    EXPECT_EQ(picture().ownImage(), picture().image());

    scenes.unload("Game");
    frames();
    // The filter was set on the picture and not by the game, so it outlives the scene.
    EXPECT_EQ(picture().image(), plain);
}

TEST_F(FaceObjectsTest, TheBrushTracesTheNoseAndLiftsWhenTheFaceIsLost)
{
    wear("FaceLandmark { id: nose }", "FaceBrush { tip: nose }");
    const auto visit = [&](QPointF pixel) {
        face.moveNoseTo(pixel);
        frames();
    };
    // The nose is brought to the start before painting begins, so that no line leads there.
    visit({100, 200});
    find<FaceBrush>()->setPainting(true);
    frames();
    visit({400, 200});
    face.isPresent = false;
    frames();
    // Halfway between the two visits: the brush joins the positions with a line, and the line
    // stays when the face is lost.
    EXPECT_EQ(picture().image().pixel(250, 200), pink);

    face.isPresent = true;
    // The face returns already at its new place, so a new stroke starts there. A line from the
    // last point at (400, 200) would have coloured (400, 400).
    visit({400, 600});
    find<FaceBrush>()->setPainting(false);
    visit({100, 600});
    EXPECT_EQ(picture().image().pixel(400, 600), pink);
    EXPECT_NE(picture().image().pixel(400, 400), pink);
    EXPECT_NE(picture().image().pixel(250, 600), pink);

    find<FaceBrush>()->clear();
    frames();
    EXPECT_TRUE(extentOf(pink, picture().image()).isEmpty());
}

TEST_F(FaceObjectsTest, TheAnchorUnsubscribesOnlyDuringAGame)
{
    wear("Dot { z: 8 }");
    // The round outside a game comes first: the request must be ignored there, so the dot still
    // moves. The round during a game then really ends the subscription, and the dot stays where it
    // was.
    for (const bool isPlaying : {false, true}) {
        hub.isPlaying = isPlaying;
        FaceController::instance()->removeOnRecognitionResult();
        const QRect before = dot();
        face.position += {0, 3, 0};
        frames();
        EXPECT_EQ(dot() == before, isPlaying);
    }
}

TEST_F(FaceObjectsTest, FurtherFacesGetAnchorsThatStay)
{
    wear("Dot { z: 8 }");
    // The scene declares Face0 alone, and the other two anchors appear once three faces are seen.
    // When the count falls to one they remain, and Face2 merely reports that it has no face.
    for (const int count : {3, 1}) {
        face.count = count;
        frames(2);
        ASSERT_EQ(FacesController::instance()->faces().size(), 3);
        EXPECT_EQ(find<FaceController>("Face2")->faceIndex(), 2);
        EXPECT_EQ(find<FaceController>("Face2")->hasFace(), count == 3);
    }
}
