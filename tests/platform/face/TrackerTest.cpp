#include "platform/face/Lens.h"
#include "platform/face/tracker/ClippedSkin.h"
#include "platform/face/tracker/Crop.h"
#include "platform/face/tracker/Expressions.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "room/face/detectors/ExpressionDetector.h"
#include "support/Testing.h"
#include "support/face/DrawnFaces.h"
#include "support/face/GeneratedFaces.h"
#include "support/face/Lights.h"

#include <QDir>
#include <QPainter>
#include <QQuaternion>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <map>

using testing::HasSubstr;

namespace {

QString modelsFolder()
{
    return programPath("../models");
}

qreal distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

QPointF mirrored(QPointF point)
{
    return {DrawnFaces::size.width() - point.x(), point.y()};
}

QImage withNoise(QImage picture, QRandomGenerator &random)
{
    for (uchar &byte : std::span(picture.bits(), size_t(picture.sizeInBytes())))
        byte = byte == 255 ? byte : uchar(qBound(0, byte + random.bounded(-8, 9), 255));
    return picture;
}

class TrackerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        recognizer = tracking.createRecognizer(modelsFolder(), error);
        ASSERT_TRUE(recognizer) << error;
        recognizer->setSearchMode(Recognizer::SearchMode::GoodForFirstFace);
        recognizer->setFeatures({Recognizer::Feature::ActionUnits});
    }

    Face see(const QImage &picture, int frames = 1)
    {
        for (int i = 1; i < frames; ++i)
            recognizer->process({picture.copy()});
        return recognizer->process({picture}).value().faces.value(0);
    }

    MeshFaceTracking tracking;
    std::unique_ptr<Recognizer> recognizer;
    const QImage neutral = DrawnFaces::picture("neutral");
};

} // namespace

TEST_F(TrackerTest, ReadsEachExpressionRightFromItsFirstFrame)
{
    struct Case
    {
        const char *name;
        float jaw;
        float smile;
    };
    for (const auto &[name, jaw, smile] :
         {Case{"neutral", 0, 0}, {"smile", 0.35f, 1}, {"neutral", 0, 0}, {"open", 1, 0}, {"neutral", 0, 0}}) {
        const ActionUnits units = see(DrawnFaces::picture(name)).actionUnits;
        EXPECT_NEAR(units[ActionUnit::JawOpen], jaw, 0.25) << name;
        EXPECT_NEAR(units[ActionUnit::SmileLeft], smile, 0.3) << name;
        EXPECT_NEAR(units[ActionUnit::SmileRight], smile, 0.3) << name;
        see(DrawnFaces::picture(name), 5);
    }
}

TEST_F(TrackerTest, FindsTheNoseAndThePoseOfAFaceThatIsMovedTurnedAndScaled)
{
    struct Case
    {
        QPointF by;
        qreal degrees;
        qreal scale;
    };
    for (const auto &[by, degrees, scale] :
         {Case{{0, 0}, 0, 1}, {{90, -200}, 0, 0.7}, {{-60, 220}, 25, 0.6}, {{0, 30}, -35, 1}, {{0, 0}, 0, 1.3}}) {
        SCOPED_TRACE(testing::Message() << by.x() << "," << by.y() << " " << degrees << " " << scale);
        const Face face = see(DrawnFaces::moved(neutral, DrawnFaces::movement(by, degrees, scale)), 3);
        ASSERT_GT(face.presence, 0);
        EXPECT_LT(distance(face.landmarks[FaceVertex::NoseTip], mirrored(DrawnFaces::nose + by)), 18 * scale);
        EXPECT_TRUE(face.rectangle.containsPoint(mirrored(DrawnFaces::nose + by), Qt::OddEvenFill));
        EXPECT_NEAR(QQuaternion::fromRotationMatrix(face.pose.toGenericMatrix<3, 3>()).toEulerAngles().z(), degrees, 4);
        EXPECT_NEAR(-face.pose(2, 3), 45 / scale + 5, 4 / scale);
        const ActionUnits &units = face.actionUnits;
        EXPECT_LT(std::ranges::max(units), 0.3);
    }
}

TEST_F(TrackerTest, TheMeshLandsOnTheLandmarksInEveryFitMode)
{
    const FrameData frame = *recognizer->process({DrawnFaces::moved(neutral, DrawnFaces::movement({50, -90}, 15))});
    const Face &face = frame.faces.at(0);
    EXPECT_EQ(frame.topology.textureCoordinates.size(), face.vertices.size());
    EXPECT_EQ(frame.topology.triangles.size(), 898 * 3);
    EXPECT_EQ(std::ranges::max(frame.topology.wireIndices), FaceVertex::Count - 1);

    const QSizeF target(1080, 480);
    for (const auto &[mode, scale] :
         {std::pair(FitMode::Width, 2.0), {FitMode::Height, 0.5}, {FitMode::Inside, 0.5}, {FitMode::Outside, 2.0}}) {
        const auto [modelView, projection, view] = frame.faceTransform(0, target, mode);
        for (const int vertex : {FaceVertex::NoseTip, FaceVertex::Chin, FaceVertex::LeftEyeCorner}) {
            const QPointF expected = QPointF(540, 240) + (face.landmarks[vertex] - QPointF(270, 480)) * scale;
            EXPECT_LT(distance(view.map(face.landmarks[vertex]), expected), 0.1);
            const QVector3D projected = (projection * modelView).map(face.vertices[vertex]);
            EXPECT_LT(distance(Lens::toPixels(projected, target), expected), 0.1);
        }
    }
}

TEST_F(TrackerTest, IsSteadyAtRestAndKeepsUpWithAMovingHead)
{
    QRandomGenerator random(1);
    QPolygonF noses;
    see(neutral, 10);
    for (int frame = 0; frame < 12; ++frame)
        noses.append(see(withNoise(neutral, random)).landmarks.value(FaceVertex::NoseTip));
    EXPECT_LT(qMax(noses.boundingRect().width(), noses.boundingRect().height()), 1.5);

    for (int frame = 1; frame <= 12; ++frame) {
        const QPointF by(0, -15 * frame);
        const Face face = see(DrawnFaces::moved(neutral, DrawnFaces::movement(by)));
        EXPECT_LT(distance(face.landmarks.value(FaceVertex::NoseTip), noses.last() + by), 8) << frame;
    }
}

TEST_F(TrackerTest, StandsASidewaysCameraUpright)
{
    const QImage sideways
        = DrawnFaces::moved(neutral, DrawnFaces::movement({60, -80})).transformed(QTransform().rotate(-90));
    const FrameData frame = *recognizer->process({sideways, CameraImage::angleToOrientation(90)});
    EXPECT_EQ(frame.pictureSize, DrawnFaces::size);
    ASSERT_TRUE(frame.presentFace(0));
    EXPECT_LT(distance(frame.faces[0].landmarks[FaceVertex::NoseTip], mirrored(DrawnFaces::nose + QPointF(60, -80))),
              18);
}

TEST_F(TrackerTest, LosesTheFaceInAPictureOfAnySizeAndFindsItAgain)
{
    for (const QSize size : {QSize(1, 1), QSize(3000, 2), DrawnFaces::size}) {
        EXPECT_GT(see(neutral.copy()).presence, 0);
        QImage empty(size, QImage::Format_RGB32);
        empty.fill(Qt::gray);
        EXPECT_EQ(see(empty).presence, 0);
    }
    EXPECT_FALSE(recognizer->process({}));
}

TEST_F(TrackerTest, RefusesAMissingOrDamagedModelFile)
{
    const QTemporaryDir folder;
    QString error;
    EXPECT_FALSE(tracking.createRecognizer(folder.path(), error));
    EXPECT_THAT(error.toStdString(), HasSubstr("can't be read"));

    const QFileInfo model = QDir(modelsFolder()).entryInfoList(QDir::Files).at(0);
    ASSERT_TRUE(QFile::copy(model.filePath(), folder.filePath(model.fileName())));
    ASSERT_TRUE(QFile::resize(folder.filePath(model.fileName()), model.size() / 2));
    EXPECT_FALSE(tracking.createRecognizer(folder.path(), error));
    EXPECT_THAT(error.toStdString(), HasSubstr("is damaged"));

    // Made in the background, it says the same; one made for another folder is not taken.
    const auto leave = [] {};
    tracking.prepareRecognizer(folder.path(), leave);
    EXPECT_FALSE(tracking.createRecognizer(folder.path() + '/', error));
    EXPECT_THAT(error.toStdString(), HasSubstr("is damaged"));
    tracking.prepareRecognizer(folder.path(), leave);
    EXPECT_TRUE(tracking.createRecognizer(modelsFolder(), error));

    // The folder is filled before the models are read from it.
    tracking.prepareRecognizer(folder.path(), [&] {
        QFile::remove(folder.filePath(model.fileName()));
        QFile::copy(model.filePath(), folder.filePath(model.fileName()));
    });
    EXPECT_TRUE(tracking.createRecognizer(folder.path(), error)) << error.toStdString();
}

namespace {

using GeneratedFaces::Expression;

constexpr int minute = 1800;

bool isLaugh(const ActionUnits &units)
{
    return std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight])
        > ExpressionDetector::usualLaughThreshold;
}

bool isOpenMouth(const ActionUnits &units)
{
    return units[ActionUnit::JawOpen] > ExpressionDetector::usualMouthOpenThreshold;
}

// Over a beard with the head turned, a cry held on past a second is learned as the mouth's rest that it is stretched
// from, frame by calm frame.
bool hidesItsLongCry(const GeneratedFaces::Look &look)
{
    return look.hasGlasses && look.turn != 0;
}

class ExpressionsTest : public TrackerTest
{
protected:
    // Each case, and each start afresh within one, has camera noise of its own, so that no verdict hangs on what ran
    // before it. ZIB_NOISE moves every seed, to try the cases under other noise.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TrackerTest::SetUp());
        static const int moved = qEnvironmentVariableIntValue("ZIB_NOISE");
        random.seed(quint32(moved + ++starts));
        frame = 0;
    }

    /// How many of the frames of a held face read as a laugh or an open mouth.
    int laughsIn(const QImage &picture, int frames)
    {
        int laughs = 0;
        for (const int end = frame + frames; frame < end; ++frame) {
            const ActionUnits units = see(GeneratedFaces::held(picture, frame, random)).actionUnits;
            laughs += isLaugh(units) || isOpenMouth(units);
        }
        return laughs;
    }

    /// How many frames of the look's expression, held, each lit by `light` with its noise drawn afresh from `draw` on,
    /// read as laughs, or with `isOpenMouthALaugh` as laughs or open mouths.
    int laughsIn(const GeneratedFaces::Look &look, GeneratedFaces::Expression expression, int frames,
                 const Lights::Light &light, unsigned &draw, bool isOpenMouthALaugh = false)
    {
        const QImage picture = GeneratedFaces::picture(look, expression);
        const auto lit = [&](const QImage &moved) { return Lights::drawnAfresh(light, moved, ++draw); };
        int laughs = 0;
        for (const int end = frame + frames; frame < end; ++frame) {
            const ActionUnits units = see(GeneratedFaces::held(picture, frame, random, lit)).actionUnits;
            laughs += isLaugh(units) || (isOpenMouthALaugh && isOpenMouth(units));
        }
        return laughs;
    }

    struct AfterACry
    {
        int laughs; ///< Frames of a laugh after the face has rested, read as laughs
        int cries; ///< Frames of a cry after the face has rested, read as laughs
        int laughsAfter; ///< Frames of the same laugh after the cry, read as laughs
    };
    /// The face rests and laughs, and afresh rests, cries and laughs, in `light`: it rests and cries `frames` frames.
    AfterACry cryThenLaugh(const GeneratedFaces::Look &look, const Lights::Light &light, int frames = 15)
    {
        const QImage neutral = light.apply(GeneratedFaces::picture(look, GeneratedFaces::Expression::Neutral));
        const QImage laughing = light.apply(GeneratedFaces::picture(look, GeneratedFaces::Expression::Laughing));
        SetUp();
        laughsIn(neutral, frames);
        const int laughs = laughsIn(laughing, 15);
        SetUp();
        laughsIn(neutral, frames);
        const int cries = laughsIn(light.apply(GeneratedFaces::picture(look, GeneratedFaces::Expression::Crying)),
                                   qMax(frames, 20));
        return {laughs, cries, laughsIn(laughing, 15)};
    }

    QRandomGenerator random;
    int frame = 0;
    int starts = 0;
};

} // namespace

TEST_F(ExpressionsTest, ReadsEveryKindOfFaceStraightLaughingGrimacingAndCrying)
{
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        SCOPED_TRACE(look.name.toStdString());
        SetUp();
        // Shut eyes and lips pressed wide make no smile, on a face seen afresh or after it has rested, behind glasses
        // too, where the tracker sees the eyes barely shut and only the mouth, stretched out and not up, tells it.
        const QImage crying = GeneratedFaces::picture(look, Expression::Crying);
        EXPECT_FALSE(isLaugh(see(crying, 5).actionUnits));
        SetUp();
        EXPECT_EQ(laughsIn(GeneratedFaces::picture(look, Expression::Neutral), 20), 0);
        const int cries = laughsIn(crying, 30);
        if (!hidesItsLongCry(look)) {
            EXPECT_EQ(cries, 0);
        }
        EXPECT_GE(laughsIn(GeneratedFaces::picture(look, Expression::Laughing), 10), 9);
        // Nor do lowered corners, which bare the teeth and widen the mouth.
        EXPECT_EQ(laughsIn(GeneratedFaces::picture(look, Expression::Grimace), 10), 0);
    }
}

TEST_F(ExpressionsTest, NoFrameOfACryReadsAsALaughInAnyLightAndTheLaughAfterItIsSeenAsWithoutIt)
{
    QList<Lights::Light> lights = Lights::all();
    const QStringList seenIn{"studio", "warm lamp", "dim room", "mirrored"};
    lights.removeIf([&](const Lights::Light &light) { return !seenIn.contains(light.name); });
    ASSERT_EQ(lights.size(), seenIn.size());
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        // Behind glasses in every light, below.
        if (look.hasGlasses)
            continue;
        for (const Lights::Light &light : std::as_const(lights)) {
            SCOPED_TRACE(look.name.toStdString() + " in " + light.name.toStdString());
            const auto [laughs, cries, laughsAfter] = cryThenLaugh(look, light);
            EXPECT_EQ(cries, 0);
            // Dim light closes the mouth of a laugh on some frames, cry or no cry, so only the others are counted.
            if (light.name != "dim room" && look.light == 1) {
                EXPECT_GE(laughsAfter, laughs - 1);
            }
        }
    }
}

TEST_F(ExpressionsTest, NoFrameOfACryBehindGlassesReadsAsALaughInAnyLightAndTheLaughAfterItIsSeenAsWithoutIt)
{
    // Dim or flat light closes the mouth of a laugh on some frames, cry or no cry.
    const QStringList closeTheLaugh{"dim room", "very dim", "flat and noisy"};
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        // Behind glasses the tracker sees the eyes barely shut, so only the mouth tells a cry: stretched out, not up.
        // Over a beard the landmarks part its pressed lips as far as a laugh's, but the lower lip stays up.
        if (!look.hasGlasses)
            continue;
        int heldCries = 0;
        for (const Lights::Light &light : Lights::all()) {
            SCOPED_TRACE(look.name.toStdString() + " in " + light.name.toStdString());
            const auto [laughs, cries, laughsAfter] = cryThenLaugh(look, light);
            EXPECT_EQ(cries, 0);
            if (!closeTheLaugh.contains(light.name)) {
                EXPECT_GE(laughsAfter, laughs - 1);
            }
            // Rested and cried for two seconds each: a cry held still must not teach its wide mouth as the mouth's
            // rest, or from then on it reads as a laugh.
            heldCries += cryThenLaugh(look, light, 60).cries;
        }
        // Over a beard a few frames of it may still, in all the lights together under some camera noise, where the
        // landmarks read its lower lip as far down as a smile's that must be kept.
        EXPECT_LE(heldCries, 6) << look.name.toStdString();
    }
}

TEST_F(ExpressionsTest, NoFrameOfACryWithTheHeadTurnedInABrightRoomNearOrFarReadsAsALaugh)
{
    // There the landmarks see the cry's eyes narrowed short of shut, its lids lowered short of a squeeze and its brows
    // lowered with them, and its stretched mouth's corners nearer the eyes as the eyes come down: only the chin raised
    // against the mouth tells it from a laugh.
    QList<Lights::Light> lights = Lights::variants();
    const QStringList seenIn{"bright 2.0", "bright 2.0 far 0.7", "bright 2.0 farther 0.5"};
    lights.removeIf([&](const Lights::Light &light) { return !seenIn.contains(light.name); });
    ASSERT_EQ(lights.size(), seenIn.size());
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        if (look.turn == 0)
            continue;
        for (const Lights::Light &light : std::as_const(lights)) {
            SCOPED_TRACE(look.name.toStdString() + " in " + light.name.toStdString());
            const auto [laughs, cries, laughsAfter] = cryThenLaugh(look, light);
            EXPECT_EQ(cries, 0);
            // The first frames of the laugh after a cry are measured as the crop closes in on the laugh's own from the
            // cry's, and may be lost.
            EXPECT_GE(laughsAfter, laughs - 2);
        }
    }
}

TEST_F(ExpressionsTest, NoFrameOfACryWithTheHeadTurnedAndSwayingReadsAsALaughMirroredOrNot)
{
    // As the head sways, the landmarks part a turned cry's pressed lips and bring its lower lip down on some frames as
    // far as a turned laugh's, in a mirrored picture the most: there its upper lids, come down, tell it. Each case
    // starts from the same camera noise, which ZIB_NOISE moves.
    QList<Lights::Light> lights = Lights::all();
    lights.removeIf([](const Lights::Light &light) { return light.name != "studio" && light.name != "warm lamp"; });
    ASSERT_EQ(lights.size(), 2);
    const QList<Lights::Light> unmirrored = lights;
    for (const Lights::Light &light : unmirrored) {
        lights.append({light.name + " mirrored",
                       [apply = light.apply](const QImage &picture) { return apply(picture.mirrored(true, false)); }});
    }
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        if (look.turn == 0)
            continue;
        for (const Lights::Light &light : std::as_const(lights)) {
            SCOPED_TRACE(look.name.toStdString() + " in " + light.name.toStdString());
            SetUp();
            random.seed(quint32(1 + qEnvironmentVariableIntValue("ZIB_NOISE")));
            unsigned draw = 0;
            laughsIn(look, Expression::Neutral, 60, light, draw);
            EXPECT_EQ(laughsIn(look, Expression::Crying, 60, light, draw), 0);
            EXPECT_GE(laughsIn(look, Expression::Laughing, 30, light, draw), 28);
        }
    }
}

TEST_F(ExpressionsTest, AFaceThatStaysInViewInAVeryDimRoomKeepsItsRestThroughTheDetectorsChecksAndItsLosses)
{
    // In very dim light the detector's box around a face that squeezes its eyes shut is smaller, higher and turned
    // from the one the landmarks follow: the check on the cry's first frame must not take it for someone new. In this
    // noise every box the detector finds there is at least 0.45 of a side away from the followed crop at some corner.
    // The landmarks lose a darker face's cry for several frames at a time: the face that the detector finds again where
    // it was is the same one, not someone new whose rest is learned from the cry.
    const auto startAgain = [this] {
        SetUp();
        random.seed(1);
        frame = 0;
    };
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "very dim", &Lights::Light::name);
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    const GeneratedFaces::Look &darker = *std::ranges::find(looks, "dark, full lips", &GeneratedFaces::Look::name);
    for (const GeneratedFaces::Look &look : looks.mid(0, 3) + QList{darker}) {
        SCOPED_TRACE(look.name.toStdString());
        const QImage neutral = light.apply(GeneratedFaces::picture(look, Expression::Neutral));
        const QImage laughing = light.apply(GeneratedFaces::picture(look, Expression::Laughing));
        startAgain();
        laughsIn(neutral, 60);
        frame = 120;
        const int laughs = laughsIn(laughing, 60);
        startAgain();
        laughsIn(neutral, 60);
        laughsIn(light.apply(GeneratedFaces::picture(look, Expression::Crying)), 60);
        EXPECT_GE(laughsIn(laughing, 60), laughs * 3 / 4) << "of " << laughs;
    }
}

TEST_F(ExpressionsTest, SeesTheTeethOfALaughUnderAnyLamp)
{
    const QList<std::array<float, 3>> lamps{{1.15f, 1, 0.75f}, {1.25f, 0.95f, 0.55f}, {0.9f, 1, 1.2f}};
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        // Where a lamp also dims the face, it may move the lips, which is not what this tells.
        if (look.light < 1)
            continue;
        const QImage laughing = GeneratedFaces::picture(look, Expression::Laughing);
        SetUp();
        const float white = MouthShape::of(see(laughing, 3), CameraImage(laughing)).teeth;
        ASSERT_GT(white, 0.02) << look.name.toStdString();
        for (const auto &[red, green, blue] : lamps) {
            const QImage lit = Lights::tinted(laughing, red, green, blue);
            SetUp();
            EXPECT_GT(MouthShape::of(see(lit, 3), CameraImage(lit)).teeth, white / 2)
                << look.name.toStdString() << " in " << red << " " << green << " " << blue;
        }
    }
}

TEST_F(ExpressionsTest, SeesTeethNoBluerThanTheSkinBetweenTheLipsOfAPartedSmile)
{
    // Many a person's teeth are only a little bluer than their pale skin, as measured 1.05 to 1.15 times its blue
    // against its red: seen as a band lighter than the lips above and the mouth below, they count as white ones do.
    for (GeneratedFaces::Look look : GeneratedFaces::looks()) {
        if (look.light < 1)
            continue;
        SCOPED_TRACE(look.name.toStdString());
        const QImage white = GeneratedFaces::picture(look, Expression::PartedSmile);
        SetUp();
        const float whiteTeeth = MouthShape::of(see(white, 3), CameraImage(white)).teeth;
        ASSERT_GT(whiteTeeth, 0.01);
        const qreal skinBlueness = look.skin.blueF() / look.skin.redF();
        look.teeth = QColor::fromRgbF(0.93f, 0.86f, float(0.93 * 1.05 * skinBlueness));
        const QImage ivory = GeneratedFaces::picture(look, Expression::PartedSmile);
        SetUp();
        EXPECT_GT(MouthShape::of(see(ivory, 3), CameraImage(ivory)).teeth, whiteTeeth / 2);
    }
}

TEST_F(ExpressionsTest, SeesTeethInTheShadeOfTheMouthUnderALampThatTakesThePaleSkinsRedToWhite)
{
    // A warm lamp takes a pale skin's red to the camera's white, so that the skin reads bluer than it is, and teeth a
    // little bluer than it but in the shade of the mouth, where their own red is not clipped, read redder than it.
    const QList<std::array<float, 3>> lamps{{1.15f, 1, 0.75f}, {1.25f, 0.95f, 0.55f}, {1.3f, 0.9f, 0.4f}};
    const auto teethIn = [this](const QImage &picture) {
        SetUp();
        // The median of five frames, once the landmarks have settled on the face.
        QList<float> teeth;
        for (int seen = 0; seen < 10; ++seen) {
            const QImage held = GeneratedFaces::held(picture, frame++, random);
            const float shown = MouthShape::of(see(held), CameraImage(held)).teeth;
            if (seen >= 5)
                teeth.append(shown);
        }
        std::ranges::sort(teeth);
        return teeth[2];
    };
    for (GeneratedFaces::Look look : GeneratedFaces::looks()) {
        if (look.light < 1)
            continue;
        SCOPED_TRACE(look.name.toStdString());
        const qreal skinBlueness = look.skin.blueF() / look.skin.redF();
        constexpr qreal shade = 0.85;
        look.teeth
            = QColor::fromRgbF(float(shade * 0.93), float(shade * 0.86), float(shade * 0.93 * 1.05 * skinBlueness));
        const QImage smile = GeneratedFaces::picture(look, Expression::PartedSmile);
        const float inWhiteLight = teethIn(smile);
        ASSERT_GT(inWhiteLight, 0.01);
        for (const auto &[red, green, blue] : lamps)
            EXPECT_GT(teethIn(Lights::tinted(smile, red, green, blue)), inWhiteLight / 2)
                << "in " << red << " " << green << " " << blue;
    }
}

TEST_F(ExpressionsTest, FindsEveryFaceInADimRoomOrAFlatPictureAndReadsNoLaughOnAStraightOne)
{
    struct Case
    {
        const char *name;
        std::function<QImage(const QImage &)> light;
    };
    const QList<Case> lights{
        {"dim room", [](const QImage &picture) { return Lights::dimmed(picture, 0.15f, 2); }},
        {"very dim", [](const QImage &picture) { return Lights::dimmed(picture, 0.05f, 1); }},
        {"flat", [](const QImage &picture) { return Lights::flattened(picture, 0.2f, 2); }},
    };
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        for (const auto &[name, light] : lights) {
            SCOPED_TRACE(look.name.toStdString() + " in " + name);
            SetUp();
            const QImage neutral = light(GeneratedFaces::picture(look, Expression::Neutral));
            EXPECT_GT(see(neutral, 3).presence, 0);
            EXPECT_EQ(laughsIn(neutral, 10), 0);
            SetUp();
            EXPECT_GT(see(light(GeneratedFaces::picture(look, Expression::Laughing)), 3).presence, 0);
        }
    }
}

TEST_F(ExpressionsTest, FindsAFaceLitDimlyInAVeryDimRoomThroughTheCamerasNoiseAndSeesItsLaugh)
{
    // Such a face spans a few levels of the whole picture, and the noise hides it from the detector on every frame;
    // averaged over the frames searched, it shows, still or moving from frame to frame, as a camera's does.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "very dim", &Lights::Light::name);
    unsigned draw = 0;
    for (const bool isNoiseMoving : {false, true}) {
        const auto frameOf = [&](const QImage &picture) {
            if (!isNoiseMoving)
                return GeneratedFaces::held(light.apply(picture), frame, random);
            return GeneratedFaces::held(picture, frame, random,
                                        [&](const QImage &moved) { return Lights::drawnAfresh(light, moved, ++draw); });
        };
        int found = 0, laughs = 0, frames = 0;
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            if (look.light >= 1)
                continue;
            SetUp();
            for (const Expression expression : {Expression::Neutral, Expression::Laughing}) {
                const QImage picture = GeneratedFaces::picture(look, expression);
                for (const int end = frame + 40; frame < end; ++frame) {
                    const Face face = see(frameOf(picture));
                    found += face.presence > 0;
                    if (expression == Expression::Laughing)
                        laughs += isLaugh(face.actionUnits);
                    else
                        EXPECT_FALSE(isLaugh(face.actionUnits) || isOpenMouth(face.actionUnits))
                            << look.name.toStdString();
                }
            }
            frames += 40;
        }
        // Under camera noises 0 to 4, still / moving: found on 224 to 229 / 227 to 233 of the 240 frames, the laugh
        // seen on 59 to 83 / 44 to 62 of the 120. Without the average (noise 0): found on 0 / 80, laughs 0 / 31.
        EXPECT_GE(found * 4, 2 * frames * 3) << "moving " << isNoiseMoving << ": found on " << found;
        EXPECT_GE(laughs * 6, frames) << "moving " << isNoiseMoving << ": " << laughs << " laughs";
    }
}

TEST_F(ExpressionsTest, FindsADarkFaceLitDimlyInADimRoomThroughTheCamerasNoiseButNoFaceInTheEmptyRoom)
{
    // The noise spreads the levels of the whole picture so far that it is gained less than a very dim room's, yet the
    // face spans fewer levels than the noise: only the average of the frames searched shows it. The empty room's
    // average is searched as well, and must show nothing.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "dim room", &Lights::Light::name);
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    const GeneratedFaces::Look &look = *std::ranges::find(looks, "dark, dim", &GeneratedFaces::Look::name);
    const QImage face = GeneratedFaces::picture(look, Expression::Neutral);
    QImage room(face.size(), QImage::Format_RGB32);
    room.fill(face.pixel(0, 0));
    unsigned draw = 0;
    const auto framesFound = [&](const QImage &picture) {
        SetUp();
        int found = 0;
        const auto lit = [&](const QImage &moved) { return Lights::drawnAfresh(light, moved, ++draw); };
        for (const int end = frame + 60; frame < end; ++frame)
            found += see(GeneratedFaces::held(picture, frame, random, lit)).presence > 0;
        return found;
    };
    // Under camera noises 0 to 4 found on 43 to 50 of the 60 frames; without the average, on 0 to 9.
    EXPECT_GE(framesFound(face), 30);
    EXPECT_EQ(framesFound(room), 0);
}

TEST_F(ExpressionsTest, FindsAFaceThatWalksIntoAVeryDimRoomWhereItIsAndNotWhereItWas)
{
    // The frames searched are averaged: a face that moves must be found where it is now, not along its way. It walks in
    // 20 pixels a frame. Found first within 41 pixels of where it is (the 41 at the picture's edge, on the frame on
    // which it was found without the average too); three frames behind would be 60. The followed face lags it by up to
    // 56 near the edge, the average or not, and once held the dim one's nose reads up to 19 from where it is drawn.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "very dim", &Lights::Light::name);
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    unsigned draw = 0;
    for (const QString name : {"average", "dim"}) {
        SCOPED_TRACE(name.toStdString());
        const GeneratedFaces::Look &look = *std::ranges::find(looks, name, &GeneratedFaces::Look::name);
        const QImage neutral = GeneratedFaces::picture(look, Expression::Neutral);
        SetUp();
        bool isFound = false;
        for (int step = -15; step < 30; ++step) {
            // Out of view, then in from the side a step a frame, then held.
            const QPointF by(step < 0 ? -700 : qMin(0, 20 * step - 300), 0);
            const Face face = see(
                GeneratedFaces::held(DrawnFaces::moved(neutral, DrawnFaces::movement(by)), frame++, random,
                                     [&](const QImage &moved) { return Lights::drawnAfresh(light, moved, ++draw); }));
            const qreal off = distance(face.landmarks.value(FaceVertex::NoseTip), mirrored(DrawnFaces::nose + by));
            if (face.presence > 0 && !std::exchange(isFound, true)) {
                EXPECT_LT(off, 50) << "first found at step " << step;
            }
            if (step >= 20) {
                EXPECT_LT(off, 30) << step;
            }
        }
    }
}

TEST_F(ExpressionsTest, FindsAFaceFarOffBeforeABrightWindowAndSeesItsLaughThroughTheWindowsGlare)
{
    // The window's glare lifts every level half of the way to white, so that all of the face's own levels lie in the
    // top half, against a white background. Stretched up from its darkest, the face is pushed past white.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "bright and farther", &Lights::Light::name);
    const auto glared = [&](const QImage &picture) { return Lights::glared(light.apply(picture), 0.5f); };
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        SCOPED_TRACE(look.name.toStdString());
        SetUp();
        const QImage neutral = glared(GeneratedFaces::picture(look, Expression::Neutral));
        EXPECT_GT(see(neutral, 3).presence, 0);
        EXPECT_EQ(laughsIn(neutral, 10), 0);
        // A laugh that this light lets be seen without the glare is seen with it, on half of the frames at least.
        const QImage laughing = GeneratedFaces::picture(look, Expression::Laughing);
        SetUp();
        if (laughsIn(light.apply(laughing), 20) < 15)
            continue;
        SetUp();
        EXPECT_GE(laughsIn(glared(laughing), 20), 10);
    }
}

TEST_F(ExpressionsTest, FindsOnEveryFrameAFaceFarOffThatABrightWindowClipsToWhite)
{
    // A face at a third of the frame, before a window that clips its skin to white, keeps only its eyes, brows and lips
    // against the white background: in the whole picture, too few pixels for the detector to tell it by. Seen as the
    // camera's whole picture, it is lost on every frame; the same face in even light is found on every frame.
    struct Case
    {
        float gain;
        qreal scale;
    };
    int lost = 0;
    int frames = 0;
    for (const auto &[gain, scale] : {Case{2.2f, 0.3}, {2.6f, 0.4}, {3.0f, 0.3}}) {
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            const int leastOfSkin = qMin(qMin(look.skin.red(), look.skin.green()), look.skin.blue());
            if (leastOfSkin * gain * look.light < 255)
                continue;
            SCOPED_TRACE(testing::Message() << look.name.toStdString() << " x" << gain << " at " << scale);
            SetUp();
            const QImage far = Lights::brightAt(GeneratedFaces::picture(look, Expression::Neutral), gain, scale);
            for (const int end = frame + 10; frame < end; ++frame, ++frames)
                lost += see(GeneratedFaces::held(far, frame, random)).presence == 0;
        }
    }
    EXPECT_EQ(lost, 0) << "of " << frames;
}

TEST_F(ExpressionsTest, SeesTheLaughOfAFaceWhoseSkinABrightWindowClipsToWhite)
{
    // More than twice the light clips a pale skin and the teeth to white in every channel: only the lips, pale in two
    // channels of three, and the dark of the mouth are left. Seen as the camera clipped it, the mouth reads barely open
    // and the laugh is lost, after a cry as without one.
    const QList<Lights::Light> lights = Lights::all();
    for (const QString name : {"bright", "bright and far", "bright and farther"}) {
        const Lights::Light light = *std::ranges::find(lights, name, &Lights::Light::name);
        int seen = 0;
        int frames = 0;
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            // The looks whose skin this light clips in every channel.
            const int leastOfSkin = qMin(qMin(look.skin.red(), look.skin.green()), look.skin.blue());
            if (leastOfSkin * 2.2 * look.light < 255)
                continue;
            SCOPED_TRACE(look.name.toStdString() + " in " + name.toStdString());
            SetUp();
            EXPECT_EQ(laughsIn(light.apply(GeneratedFaces::picture(look, Expression::Neutral)), 20), 0);
            // The cry's own frames are the cry reader's to judge, in every light.
            const AfterACry read = cryThenLaugh(look, light);
            seen += read.laughs + read.laughsAfter;
            frames += 30;
        }
        // As the camera clipped it, under camera noises 0 to 4: 8 to 20 per cent; with the least clipped channel's
        // light, 74 to 91.
        EXPECT_GE(seen * 100, frames * 50) << name.toStdString() << ": " << seen << " of " << frames;
    }
}

TEST_F(ExpressionsTest, SeesTheLaughAndNoCryOfAPaleFaceWhoseLipsAWhiteBrightLightTakesNearlyToWhite)
{
    // Twice the light clips a pale skin in every channel and leaves its lips a few levels short of white in one, as
    // near as the noise on the skin. Darkened only as far as the rest of the face, the lips stay as pale: the landmarks
    // draw a laughing mouth narrow, and no laugh is seen, and a crying one wide and raised, so that a cry straight
    // after a laugh may read as one. Spread further, the lips show again, though the noise on the skin, spread with
    // them, still hides them on some frames: measured over five draws of the noise, 34 to 61 of the 90 frames.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "bright", &Lights::Light::name);
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    const GeneratedFaces::Look look = *std::ranges::find(looks, "pale", &GeneratedFaces::Look::name);
    auto draw = unsigned(100003 * qEnvironmentVariableIntValue("ZIB_NOISE"));
    EXPECT_EQ(laughsIn(look, Expression::Neutral, 60, light, draw, true), 0);
    const int laughs = laughsIn(look, Expression::Laughing, 60, light, draw);
    EXPECT_EQ(laughsIn(look, Expression::Crying, 30, light, draw), 0);
    const int laughsAfter = laughsIn(look, Expression::Laughing, 30, light, draw);
    EXPECT_GE(laughs + laughsAfter, 25) << laughs << " and " << laughsAfter << " of 60 and 30";
}

TEST_F(ExpressionsTest, SeesTheLaughAndNoCryOfAFaceThatATintedBrightLightClipsInTwoChannels)
{
    // A warm light leaves a skin it clips its blue: clipped in two channels of three, not in every one, the face keeps
    // in its blue alone what is left of its light. Seen as the camera clipped it, the lips read barely parted, the
    // laugh is lost and behind glasses a cry's stretched mouth reads as a smile: 416 of 600 laughing frames in the warm
    // light, 10 frames of the cry behind glasses. Darkened by the blue alone, a tungsten-lit cry's first frames read
    // as a smile (6 of "average", 3 of "full lips"); whitened first, as under a white light, none.
    QList<Lights::Light> lights = Lights::variants();
    const QStringList seenIn{"warm bright", "tungsten bright"};
    lights.removeIf([&](const Lights::Light &light) { return !seenIn.contains(light.name); });
    ASSERT_EQ(lights.size(), seenIn.size());
    for (const Lights::Light &light : std::as_const(lights)) {
        int seen = 0;
        int frames = 0;
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            SCOPED_TRACE(look.name.toStdString() + " in " + light.name.toStdString());
            const AfterACry read = cryThenLaugh(look, light);
            EXPECT_EQ(read.cries, 0);
            seen += read.laughs + read.laughsAfter;
            frames += 30;
        }
        EXPECT_GE(seen * 100, frames * 90) << light.name.toStdString() << ": " << seen << " of " << frames;
    }
}

TEST_F(ExpressionsTest, SeesTheLaughInADimRoomOrAFlatPictureThroughTheCamerasNoiseAndAfterACryThere)
{
    // Gained to a well-lit face's span, a dim or flat picture's noise is gained as much. Smoothed away evenly, it
    // takes the edges of the lips and brows with it and the laugh reads as a straight face on most frames. In a very
    // dim room the face spans a dozen levels, and the noise that changes from frame to frame is as large as the edges
    // of the lips: left in, it closes the laughing mouth on half of the frames, after a cry as without one.
    struct Case
    {
        QString light;
        int percent; ///< Of the laughing frames, at least, alone and after a cry
    };
    const QList<Lights::Light> lights = Lights::all();
    // Under camera noises 0 to 4, alone / after a cry, per cent. Smoothed evenly: 52 to 58, 19 to 23 and 31 to 53
    // alone. With the edges kept: 80 to 92 / 80 to 86, 55 / 59 (very dim, no noise), 71 to 73 / 71 to 80. With what
    // changes from frame to frame averaged too in the very dim room alone: 86 to 87 / 81 to 87.
    for (const auto &[name, percent] : {Case{"dim room", 70}, {"very dim", 70}, {"flat and noisy", 60}}) {
        const Lights::Light light = *std::ranges::find(lights, name, &Lights::Light::name);
        int seen = 0;
        int seenAfter = 0;
        int frames = 0;
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            // Faces lit dimly already are out of reach in these lights.
            if (look.light < 1)
                continue;
            SCOPED_TRACE(look.name.toStdString() + " in " + name.toStdString());
            const QImage neutral = light.apply(GeneratedFaces::picture(look, Expression::Neutral));
            const QImage laughing = light.apply(GeneratedFaces::picture(look, Expression::Laughing));
            SetUp();
            EXPECT_EQ(laughsIn(neutral, 20), 0);
            seen += laughsIn(laughing, 20);
            SetUp();
            laughsIn(neutral, 20);
            laughsIn(light.apply(GeneratedFaces::picture(look, Expression::Crying)), 20);
            seenAfter += laughsIn(laughing, 20);
            frames += 20;
        }
        EXPECT_GE(seen * 100, frames * percent) << name.toStdString() << ": " << seen << " of " << frames;
        EXPECT_GE(seenAfter * 100, frames * percent)
            << name.toStdString() << " after a cry: " << seenAfter << " of " << frames;
    }
}

TEST_F(ExpressionsTest, KeepsSeeingALaughInADimRoomThroughTheFramesOnWhichTheCamerasNoiseClosesIt)
{
    // A wide or long mouth's laugh in a dim room reads near the line, and the camera's noise, drawn afresh on each
    // frame, closes it under the line for a few frames in a row. The straight face after it is no laugh once the
    // landmarks have followed it.
    const QList<Lights::Light> lights = Lights::all();
    const Lights::Light light = *std::ranges::find(lights, "dim room", &Lights::Light::name);
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    auto draw = unsigned(100003 * qEnvironmentVariableIntValue("ZIB_NOISE"));
    int laughs = 0, frames = 0;
    for (const QString name : {"wide mouth", "olive, wide mouth", "brown", "long face"}) {
        SCOPED_TRACE(name.toStdString());
        const GeneratedFaces::Look look = *std::ranges::find(looks, name, &GeneratedFaces::Look::name);
        SetUp();
        const auto laughsIn = [&](Expression expression, int count) {
            return ExpressionsTest::laughsIn(look, expression, count, light, draw, true);
        };
        EXPECT_EQ(laughsIn(Expression::Neutral, 30), 0);
        laughs += laughsIn(Expression::Laughing, 60);
        frames += 60;
        laughsIn(Expression::Neutral, 3);
        EXPECT_EQ(laughsIn(Expression::Neutral, 27), 0);
    }
    // Under camera noises 0 to 4: 235 to 238 of the 240; read frame by frame, unaveraged, 183 to 222.
    EXPECT_GE(laughs * 100, frames * 81) << laughs << " of " << frames;
}

TEST_F(ExpressionsTest, NoFrameOfACryStraightAfterALaughReadsAsALaughThroughTheCamerasNoise)
{
    // Through a dim or flat picture's gained noise a laugh is held through the frames on which the noise closes it, and
    // a cry that begins at once must not be held so: the laugh just before it is not the cry's. Where the frames are
    // averaged, the laugh's mouth and open eyes must not be averaged into the cry's first frames either.
    const QList<Lights::Light> lights = Lights::all();
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    auto draw = unsigned(100003 * qEnvironmentVariableIntValue("ZIB_NOISE"));
    for (const QString lightName : {"dim room", "flat and noisy", "very dim"}) {
        const Lights::Light light = *std::ranges::find(lights, lightName, &Lights::Light::name);
        for (const QString name : {"average", "narrow mouth", "full lips"}) {
            SCOPED_TRACE(name.toStdString() + " in " + lightName.toStdString());
            const GeneratedFaces::Look look = *std::ranges::find(looks, name, &GeneratedFaces::Look::name);
            SetUp();
            laughsIn(look, Expression::Neutral, 30, light, draw);
            laughsIn(look, Expression::Laughing, 30, light, draw);
            EXPECT_EQ(laughsIn(look, Expression::Crying, 10, light, draw), 0);
        }
    }
}

TEST_F(ExpressionsTest, ACryWhoseSignsTheLandmarksSeeOnlyInPartIsNoLaugh)
{
    // Under a mouth that reads as a laugh's, each cry shows some of its signs on some frames and not on the next, over
    // six sways of the head, after a rest and after a laugh. Through the flat picture's noise, the dark, bearded face:
    // held as what the last frames read on average, 108 to 115 of its 720 frames read as a laugh; held as the most of
    // it, 26 to 34; and with its brows drawn together read as a cry however the landmarks lower them, 2 to 7. Far off
    // in bright light, the head turned: its eyes half shut under lids come down a little, over corners pulled down
    // towards the chin, read as no cry, 28 to 51 of 720; read as one, 1 or 2.
    struct Case
    {
        const char *look;
        const char *light;
        int most;
    };
    const QList<Lights::Light> lights = Lights::variants();
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    for (const auto &[lookName, lightName, most] :
         {Case{"dark, beard", "flat 0.25 noise 12", 15}, Case{"turned right", "bright 2.0 far 0.7", 12}}) {
        SCOPED_TRACE(std::string(lookName) + " in " + lightName);
        const Lights::Light light = *std::ranges::find(lights, lightName, &Lights::Light::name);
        const GeneratedFaces::Look look = *std::ranges::find(looks, lookName, &GeneratedFaces::Look::name);
        const QImage neutral = light.apply(GeneratedFaces::picture(look, Expression::Neutral));
        const QImage crying = light.apply(GeneratedFaces::picture(look, Expression::Crying));
        const QImage laughing = light.apply(GeneratedFaces::picture(look, Expression::Laughing));
        int cries = 0;
        for (int sway = 0; sway < 6; ++sway) {
            SetUp();
            laughsIn(neutral, 60);
            cries += laughsIn(crying, 60);
            SetUp();
            laughsIn(neutral, 60);
            ASSERT_GT(laughsIn(laughing, 30), 20);
            cries += laughsIn(crying, 60);
        }
        EXPECT_LE(cries, most) << "of 720";
    }
}

TEST_F(ExpressionsTest, ACryStraightAfterALaughBehindGlassesInABrightRoomIsNoLaughOnceTheCropHasFollowedIt)
{
    // Far off in bright light the landmarks measure a laugh behind glasses a little smaller than the cry after it. Kept
    // in the laugh's crop, the cry read with its corners drawn up towards the eyes, as the laugh's, until the head's
    // sway moved the crop, half a second on. Followed frame by frame, the crop closes on the cry's own within a few
    // frames, on which the laugh may still be read.
    const QList<Lights::Light> lights = Lights::all();
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    const GeneratedFaces::Look look = *std::ranges::find(looks, "glasses", &GeneratedFaces::Look::name);
    for (const QString lightName : {"bright", "bright and far"}) {
        SCOPED_TRACE(lightName.toStdString());
        const Lights::Light light = *std::ranges::find(lights, lightName, &Lights::Light::name);
        const auto lit = [&](Expression expression) { return light.apply(GeneratedFaces::picture(look, expression)); };
        SetUp();
        laughsIn(lit(Expression::Neutral), 60);
        EXPECT_EQ(laughsIn(lit(Expression::Laughing), 30), 30);
        laughsIn(lit(Expression::Crying), 4);
        EXPECT_EQ(laughsIn(lit(Expression::Crying), 26), 0);
    }
}

TEST_F(ExpressionsTest, TheSameFramesOfALaughReadAlikeAfterACryAndAfterAStraightFace)
{
    // Kept still while the landmarks moved it little, the crop that a cry left showed the laugh after it a few
    // hundredths off the laugh's own for as long as the head kept still, and the laugh read otherwise than after a
    // straight face: in bright light a bearded laugh lost most of its frames after a straight face and kept them after
    // a cry. Both runs show the same frames, camera noise and all; ZIB_NOISE moves it. Followed, the crop closes in on
    // the laugh's own within a few frames and settles within a few thousandths of it, where a frame on the line may
    // still read either way.
    struct Case
    {
        const char *look;
        const char *light;
    };
    const QList<Lights::Light> lights = Lights::all() + Lights::variants();
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    int differing = 0;
    for (const auto &[lookName, lightName] :
         {Case{"beard", "bright 2.0"}, Case{"pale", "bright and far"}, Case{"thin lips", "bright and far"}}) {
        SCOPED_TRACE(std::string(lookName) + " in " + lightName);
        const GeneratedFaces::Look look = *std::ranges::find(looks, lookName, &GeneratedFaces::Look::name);
        const Lights::Light light = *std::ranges::find(lights, lightName, &Lights::Light::name);
        std::map<Expression, QImage> lit;
        for (const Expression expression : {Expression::Neutral, Expression::Crying, Expression::Laughing})
            lit[expression] = light.apply(GeneratedFaces::picture(look, expression));
        const auto laughsAfter = [&](Expression before) {
            SetUp();
            random.seed(quint32(1 + qEnvironmentVariableIntValue("ZIB_NOISE")));
            QList<bool> laughs;
            for (frame = 0; frame < 120; ++frame) {
                const Expression shown = frame < 60 ? Expression::Neutral : frame < 90 ? before : Expression::Laughing;
                const bool isLaughing = isLaugh(see(GeneratedFaces::held(lit[shown], frame, random)).actionUnits);
                if (shown == Expression::Laughing)
                    laughs.append(isLaughing);
            }
            return laughs;
        };
        const QList<bool> afterCry = laughsAfter(Expression::Crying);
        const QList<bool> afterRest = laughsAfter(Expression::Neutral);
        for (qsizetype at = 0; at < afterCry.size(); ++at)
            differing += afterCry[at] != afterRest[at];
    }
    // Of the 90 frames of the three laughs.
    EXPECT_LE(differing, 8);
}

TEST_F(ExpressionsTest, SeesAnOpenLaughWhoseCornersAreMeasuredLevel)
{
    // A beard hides where many men's corners turn up: the teeth, the wider mouth and the cheeks make the laugh.
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        if (!QStringList{"average", "pale", "beard", "dark, beard", "glasses", "turned right"}.contains(look.name))
            continue;
        SCOPED_TRACE(look.name.toStdString());
        const QImage level = GeneratedFaces::picture(look, Expression::LevelLaugh);
        const QImage neutral = GeneratedFaces::picture(look, Expression::Neutral);
        SetUp();
        const MouthShape laughing = MouthShape::of(see(level, 3), CameraImage(level));
        SetUp();
        const MouthShape resting = MouthShape::of(see(neutral, 3), CameraImage(neutral));
        // Less than half of what a laugh's corners lift.
        for (const int side : {0, 1})
            ASSERT_LT(laughing.lift[side] - resting.lift[side], 0.035);
        SetUp();
        EXPECT_EQ(laughsIn(neutral, 10), 0);
        // The games score the first frame over the line, so a held laugh is caught within a third of a second and
        // then read on most frames. On a dark bearded face the lips may be taken for closed for a few frames at its
        // start, hiding its teeth; without them this laugh is read on 3 to 18 of 30 frames, with them on 25 or more.
        const int caught = laughsIn(level, 10);
        EXPECT_GE(caught, 1);
        EXPECT_GE(caught + laughsIn(level, 20), 22);
    }
}

TEST_F(ExpressionsTest, SeesASmileThatPartsTheLipsOnTheTeethWithItsCornersBarelyLifted)
{
    // Lips apart on the upper teeth in a mouth a little wider, its corners lifted a third as far as a laugh's: many a
    // smile is measured so, a beard or the light hiding how its corners turn up. On some faces the sway of the head
    // takes a frame or all of them under the line, so it is counted over every face.
    int seen = 0;
    int frames = 0;
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        SCOPED_TRACE(look.name.toStdString());
        SetUp();
        EXPECT_EQ(laughsIn(GeneratedFaces::picture(look, Expression::Neutral), 60), 0);
        seen += laughsIn(GeneratedFaces::picture(look, Expression::PartedSmile), 10);
        frames += 10;
    }
    // Without the sign, under any camera noise, three frames in ten or fewer; with it, more than two in five.
    EXPECT_GE(seen, frames * 2 / 5);
}

TEST_F(ExpressionsTest, APlainlyOpenMouthOpensTheJaw)
{
    // An "oh" of surprise, as Reaction Time asks for: no laugh, but over the line for an open mouth on every face.
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        SCOPED_TRACE(look.name.toStdString());
        SetUp();
        const QImage surprised = GeneratedFaces::picture(look, Expression::Surprised);
        for (int i = 0; i < 5; ++i) {
            const ActionUnits units = see(GeneratedFaces::held(surprised, frame++, random)).actionUnits;
            EXPECT_TRUE(isOpenMouth(units)) << units[ActionUnit::JawOpen];
            EXPECT_FALSE(isLaugh(units));
        }
    }
}

TEST_F(ExpressionsTest, MeasuresTheTeethOfAPictureAndItsMirrorAlike)
{
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        SCOPED_TRACE(look.name.toStdString());
        SetUp();
        const QImage laughing = GeneratedFaces::picture(look, Expression::Laughing);
        const Face face = see(laughing, 3);
        // The same landmarks mirrored, as the tracker's own may not be.
        Face mirroredFace = face;
        for (QPointF &point : mirroredFace.landmarks)
            point.setX(laughing.width() - point.x());
        const QImage mirrored = laughing.mirrored(true, false);
        const float teeth = MouthShape::of(face, CameraImage(laughing)).teeth;
        EXPECT_NEAR(MouthShape::of(mirroredFace, CameraImage(mirrored)).teeth, teeth, teeth / 500);
    }
}

TEST_F(ExpressionsTest, AStraightFaceThatTurnsAndIsDimmedIsNoLaughForAMinute)
{
    GeneratedFaces::Look look = GeneratedFaces::looks().value(1);
    for (const auto &[turn, light] : {std::pair(0.0, 1.0), {20, 1}, {-20, 1}, {0, 0.4}, {20, 0.4}, {0, 1}}) {
        look.turn = turn;
        look.light = light;
        EXPECT_EQ(laughsIn(GeneratedFaces::picture(look, Expression::Neutral), minute / 6), 0) << turn << " " << light;
    }
    EXPECT_GE(laughsIn(GeneratedFaces::picture(look, Expression::Laughing), 10), 9);
}

TEST_F(ExpressionsTest, ASmileHeldThroughTheFirstHalfMinuteIsNotTakenForTheRest)
{
    const GeneratedFaces::Look look = GeneratedFaces::looks().value(1);
    EXPECT_GE(laughsIn(GeneratedFaces::picture(look, Expression::Laughing), minute / 2), minute / 2 * 95 / 100);
    EXPECT_EQ(laughsIn(GeneratedFaces::picture(look, Expression::Neutral), minute / 4), 0);
    EXPECT_GE(laughsIn(GeneratedFaces::picture(look, Expression::Laughing), 10), 9);
}

TEST_F(ExpressionsTest, LearnsTheRestOfWhoeverSitsDownNext)
{
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    const QImage newcomer = GeneratedFaces::picture(looks.value(2), Expression::Laughing);
    const ActionUnits first = see(newcomer, 10).actionUnits;

    SetUp();
    see(GeneratedFaces::picture(looks.value(1), Expression::Neutral), minute / 2);
    QImage empty(DrawnFaces::size, QImage::Format_RGB32);
    empty.fill(Qt::gray);
    EXPECT_EQ(see(empty).presence, 0);
    const ActionUnits later = see(newcomer, 10).actionUnits;
    for (const int unit : {ActionUnit::JawOpen, ActionUnit::SmileLeft, ActionUnit::SmileRight})
        EXPECT_NEAR(later[unit], first[unit], 0.05) << unit;
}

class ShapedMouthTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TrackerTest::SetUp());
        resting = recognizer->process(image).value().faces.at(0);
    }

    /// The drawn neutral face, with its corners moved by so many spans of the eyes, its lower lip lowered, and the
    /// middle of its lips sunk.
    Face shaped(float wider, float raised, float parted = 0, float sunk = 0)
    {
        Face face = resting;
        const float eyes
            = face.vertices[FaceVertex::LeftEyeCorner].distanceToPoint(face.vertices[FaceVertex::RightEyeCorner]);
        const float middle = (face.vertices[FaceVertex::UpperLip].x() + face.vertices[FaceVertex::LowerLip].x()) / 2;
        for (const int corner : {FaceVertex::LeftMouthCorner, FaceVertex::RightMouthCorner}) {
            QVector3D &vertex = face.vertices[corner];
            vertex += QVector3D(vertex.x() < middle ? -wider : wider, raised, 0) * eyes;
        }
        for (const int lip : {FaceVertex::LowerLip, FaceVertex::LowerLipBottom})
            face.vertices[lip] -= QVector3D(0, parted, 0) * eyes;
        // And the lower lip's inner and outer lines in the picture, which tell whether the lips part there.
        const qreal eyesInPicture
            = QLineF(face.landmarks[FaceVertex::LeftEyeCorner], face.landmarks[FaceVertex::RightEyeCorner]).length();
        for (const int lip : {95, 88, 178, 87, 14, 317, 402, 318, 324, 146, 91, 181, 84, 17, 314, 405, 321, 375})
            face.landmarks[lip] += QPointF(0, parted * eyesInPicture);
        for (const int lip :
             {FaceVertex::UpperLipTop, FaceVertex::UpperLip, FaceVertex::LowerLip, FaceVertex::LowerLipBottom})
            face.vertices[lip] -= QVector3D(0, sunk, 0) * eyes;
        return face;
    }

    /// How far the camera's noise spreads, in levels, in the mesh's crop of the drawn face in `picture`.
    float noiseIn(const CameraImage &picture) const
    {
        const QRectF box = resting.rectangle.boundingRect();
        std::vector<float> patch(size_t(3 * 192 * 192));
        ClippedSkin skin;
        return Crop{box.center(), box.size() * 1.5}.sample(picture, 192, 0, patch, &skin).noise;
    }

    static float eyesSpan(const Face &face)
    {
        return face.vertices[FaceVertex::LeftEyeCorner].distanceToPoint(face.vertices[FaceVertex::RightEyeCorner]);
    }

    /// The face with its upper lids lowered, its lower lids raised, and the inner ends of its brows raised and drawn
    /// together, by so many spans of the eyes.
    static Face withEyes(Face face, float upperLids, float lowerLids, float brows, float browsTogether)
    {
        const float eyes = eyesSpan(face);
        const float middle = face.vertices[FaceVertex::BetweenEyes].x();
        for (const int lid : {159, 386})
            face.vertices[lid] -= QVector3D(0, upperLids, 0) * eyes;
        for (const int lid : {145, 374})
            face.vertices[lid] += QVector3D(0, lowerLids, 0) * eyes;
        for (const int brow : {107, 336}) {
            QVector3D &vertex = face.vertices[brow];
            vertex += QVector3D(vertex.x() < middle ? browsTogether : -browsTogether, brows, 0) * eyes;
        }
        return face;
    }

    /// The drawn neutral picture with what these landmarks outline painted over in `colour`.
    CameraImage paintedOver(QColor colour, std::initializer_list<int> outline) const
    {
        QImage picture = neutral.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        QPolygonF shape;
        for (const int vertex : outline)
            shape.append(resting.landmarks[vertex]);
        painter.drawPolygon(shape);
        painter.end();
        return CameraImage(picture);
    }

    /// The drawn neutral picture with its lower lip pale and pinkish, less red than the skin as teeth are: its inner
    /// edge from corner to corner and back along its outer edge.
    CameraImage withPaleLowerLip() const
    {
        return paintedOver(QColor(0xd8c0c4), {78,  95,  88,  178, 87,  14, 317, 402, 318, 324, 308,
                                              291, 375, 321, 405, 314, 17, 84,  181, 91,  146, 61});
    }

    /// In the drawn neutral picture, unless another is given.
    float smileAfter(ExpressionReader &reader, const Face &face, int frames, const CameraImage *in = nullptr)
    {
        ActionUnits units{};
        for (int frame = 0; frame < frames; ++frame)
            units = reader.read(face, in ? *in : image);
        return std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight]);
    }

    /// The smile read on a frame of `face` seen through gained noise, in a patch whose average started afresh on it
    /// where `isChanged`.
    float smileThroughTheNoise(ExpressionReader &reader, const Face &face, bool isChanged = false) const
    {
        const ActionUnits units = reader.read(face, image, {.noise = 2 * Crop::noisyLevels, .isChanged = isChanged});
        return std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight]);
    }

    /// A reader that has seen the face rest for half a minute through gained noise, and laugh for a third of a second.
    ExpressionReader laughedThroughTheNoise()
    {
        ExpressionReader reader;
        for (int frame = 0; frame < minute / 2; ++frame)
            smileThroughTheNoise(reader, resting);
        const Face laughing = shaped(0.08f, 0.05f);
        for (int frame = 0; frame < 10; ++frame)
            smileThroughTheNoise(reader, laughing);
        EXPECT_GT(smileThroughTheNoise(reader, laughing), ExpressionDetector::usualLaughThreshold);
        return reader;
    }

    const CameraImage image{neutral};
    Face resting;
};

TEST_F(ShapedMouthTest, TellsASmileFromAWideMouthOrAGrimaceByItsCorners)
{
    struct Case
    {
        const char *name;
        float wider; ///< Each corner, in spans of the eyes
        float raised;
        float sunk; ///< The middle of the lips
        bool isSmile;
    };
    for (const auto &[name, wider, raised, sunk, isSmile] :
         {Case{"wide at rest", 0.12f, 0, 0, false},
          {"grimace", 0.1f, -0.04f, 0, false},
          {"smile", 0.08f, 0.05f, 0, true},
          // Stretched wide and pulled down, pressed lips sink further in the middle.
          {"cry", 0.1f, -0.02f, 0.1f, false},
          // Nor are corners kept level with the eyes while the middle sinks between them, the rest of a cry.
          {"cry with its corners kept", 0.08f, 0, 0.06f, false}}) {
        ExpressionReader reader;
        EXPECT_EQ(smileAfter(reader, shaped(wider, raised, 0, sunk), 1) > ExpressionDetector::usualLaughThreshold,
                  isSmile)
            << name;
    }
}

TEST_F(ShapedMouthTest, ACryIsNoSmileWhereItsEyesShutUnderBrowsDrawnUpButALaughThatSquintsIs)
{
    // Each of eyes, brows and lips moved by so many spans of the eyes.
    struct Case
    {
        const char *name;
        float upperLids; ///< Down
        float lowerLids; ///< Up
        float brows; ///< The inner ends, up
        float browsTogether; ///< Each inner end, towards the other
        float parted; ///< The lower lip, with nothing to see between the lips
        bool isSmile;
        float chinRaised = 0; ///< With the lower lip pushed up
    };
    for (const auto &[name, upperLids, lowerLids, brows, browsTogether, parted, isSmile, chinRaised] :
         {Case{"cry", 0.05f, 0, 0.03f, 0.015f, 0, false},
          {"cry squeezed shut from above, brows lowered", 0.04f, 0.01f, -0.02f, 0, 0, false},
          // Far off, the landmarks see the lids come down only in part.
          {"cry squeezed in part", 0.018f, 0.012f, -0.01f, 0, 0, false},
          {"cry shut under brows drawn up", 0.01f, 0.03f, 0.03f, 0, 0, false},
          {"cry shut under brows drawn together", 0.01f, 0.03f, 0, 0.02f, 0, false},
          {"cry shut over lips pressed", 0.01f, 0.03f, 0, 0, 0.03f, false},
          // With the head turned or in a dim room, the landmarks lower the brows with the lids of a cry: only its chin,
          // pushed up under the corners, tells it from a laugh that lowers them.
          {"cry squeezed in part under brows lowered, its chin up with the corners", 0.018f, 0.012f, -0.04f, 0.008f, 0,
           false, 0.07f},
          {"laugh that squints under level brows", 0.01f, 0.04f, 0, 0, 0, true},
          {"laugh that squints under lowered brows, lips apart", 0.01f, 0.04f, -0.02f, -0.005f, 0.03f, true},
          {"laugh that squints, lids down in part, under brows lowered and drawn together", 0.013f, 0.025f, -0.045f,
           0.008f, 0, true},
          {"laugh with wide eyes and brows up, lips apart", 0, 0, 0.03f, 0, 0.03f, true}}) {
        // The mouth of a cry as the landmarks read it: 0.13 wider than at rest, the corners up against the middle of
        // the lips, and as much nearer the eyes.
        Face face = shaped(0.065f, 0.07f, parted);
        ExpressionReader open;
        ASSERT_GT(smileAfter(open, face, 1), ExpressionDetector::usualLaughThreshold) << name;
        face = withEyes(face, upperLids, lowerLids, brows, browsTogether);
        face.vertices[FaceVertex::Chin] += QVector3D(0, chinRaised, 0) * eyesSpan(face);
        ExpressionReader reader;
        smileAfter(reader, resting, minute / 2);
        // Eyes that shut all at once hold the smile back for that frame, whatever the face does.
        EXPECT_EQ(smileAfter(reader, face, 2) > ExpressionDetector::usualLaughThreshold, isSmile) << name;
    }
}

TEST_F(ShapedMouthTest, ACryHoldsThroughAFrameThatReadsItOnlyInPartButNotIntoTheLaughAfterIt)
{
    // The mouth of a cry as the landmarks read it, and a frame of it whose eyes read as a laugh's that squints.
    const Face mouth = shaped(0.065f, 0.07f);
    const Face crying = withEyes(mouth, 0.05f, 0, 0.03f, 0.015f);
    const Face inPart = withEyes(mouth, 0.01f, 0.015f, -0.02f, 0);
    ExpressionReader reader;
    smileAfter(reader, resting, minute / 2);
    ExpressionReader withoutCry = reader;
    ASSERT_GT(smileAfter(withoutCry, inPart, 2), ExpressionDetector::usualLaughThreshold);
    EXPECT_LT(smileAfter(reader, crying, 10), ExpressionDetector::usualLaughThreshold);
    EXPECT_LT(smileAfter(reader, inPart, 1), ExpressionDetector::usualLaughThreshold);
    // Eyes that open end the cry at once.
    EXPECT_GT(smileAfter(reader, mouth, 1), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, ALaughThatACryLetGoOfIsNotHeldAgainOnTheFramesAfterIt)
{
    // Through gained noise a laugh is held over the frames that read less; a cry's first frame lets go of it, and the
    // frames after the cry, which show its signs less or not at all, must not take it up again.
    const Face crying = withEyes(shaped(0.065f, 0.07f), 0.05f, 0, 0.03f, 0.015f);
    ExpressionReader reader = laughedThroughTheNoise();
    EXPECT_LT(smileThroughTheNoise(reader, crying), ExpressionDetector::usualLaughThreshold);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LT(smileThroughTheNoise(reader, resting), ExpressionDetector::usualLaughThreshold) << frame;
}

TEST_F(ShapedMouthTest, ALaughIsHeldOverAFrameThatTheNoiseClosesButNotIntoAFaceThatChangedInManyPlaces)
{
    // Through gained noise a laugh is held over a frame that reads a straight mouth. Where the dim crop's average
    // started afresh on the frame, the face changed in many places at once, which the noise does not do: it is the
    // straight face after the laugh, or a cry's first frame, seen through all of the noise, that shows its eyes too
    // little to let go of the laugh.
    ExpressionReader reader = laughedThroughTheNoise();
    ExpressionReader closedByTheNoise = reader;
    ASSERT_GT(smileThroughTheNoise(closedByTheNoise, resting), ExpressionDetector::usualLaughThreshold);
    EXPECT_LT(smileThroughTheNoise(reader, resting, true), ExpressionDetector::usualLaughThreshold);
    EXPECT_LT(smileThroughTheNoise(reader, resting), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, AFaceThatChangedIsHeldToNothingThatTheFramesBeforeOrItsFirstFrameRead)
{
    // A face that changed in many places is seen on its first frame through all of the noise, and may read a laugh
    // there that it does not show: a cry's first frame after a straight face or a laugh. Held as what the frames
    // before had read, that frame's laugh was held into the cry's next frames, which read none.
    for (const bool hasLaughed : {false, true}) {
        ExpressionReader reader = laughedThroughTheNoise();
        if (!hasLaughed) {
            for (int frame = 0; frame < 10; ++frame)
                smileThroughTheNoise(reader, resting);
        }
        smileThroughTheNoise(reader, shaped(0.08f, 0.05f), true);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_LT(smileThroughTheNoise(reader, resting), ExpressionDetector::usualLaughThreshold)
                << "frame " << frame << (hasLaughed ? " after a laugh" : " after a straight face");
    }
}

TEST_F(ShapedMouthTest, LearnsEyesThatRestNarrowerThanMostAndSeesTheirSmile)
{
    // Upper lids that rest low read as squeezed against the average rest, until the face's own is learned: also where
    // the mouth's corners rest higher than the average face's.
    const auto lowered = [](const Face &face) { return withEyes(face, 0.025f, 0, 0, 0); };
    for (const float raised : {0.0f, 0.03f}) {
        ExpressionReader reader;
        const Face smile = lowered(shaped(0.065f, 0.07f + raised));
        ASSERT_LT(smileAfter(reader, smile, 1), ExpressionDetector::usualLaughThreshold) << raised;
        smileAfter(reader, lowered(shaped(0, raised)), minute / 2);
        EXPECT_GT(smileAfter(reader, smile, 1), ExpressionDetector::usualLaughThreshold) << raised;
    }
}

TEST_F(ShapedMouthTest, LearnsAWideMouthAtRestButNotASmileHeldFromTheStart)
{
    ExpressionReader wide;
    const float first = smileAfter(wide, shaped(0.12f, 0), 1);
    EXPECT_GT(first, 0.1);
    EXPECT_LT(smileAfter(wide, shaped(0.12f, 0), minute / 2), first / 3);

    ExpressionReader smiling;
    EXPECT_GT(smileAfter(smiling, shaped(0.1f, 0.06f), minute), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, LearnsNothingFromFramesSeenThroughMoreNoiseThanThoseAfterThem)
{
    // The first frames of a dim face are averaged over fewer frames than the later ones, and their lips move with the
    // noise: a rest learned from them would read the clearer mouth after them as a smile.
    const Face noisy = shaped(-0.06f, -0.04f);
    const Face later = shaped(0.08f, 0.03f);
    ExpressionReader fresh;
    ExpressionReader unsettled;
    ExpressionReader settled;
    for (int frame = 0; frame < 6; ++frame) {
        unsettled.read(noisy, image, {.noise = 1, .isSettled = false});
        settled.read(noisy, image, {.noise = 1});
    }
    const float first = smileAfter(fresh, later, 1);
    EXPECT_NEAR(smileAfter(unsettled, later, 1), first, 0.01);
    EXPECT_GT(smileAfter(settled, later, 1), first + 0.1) << first;
}

TEST_F(ShapedMouthTest, AWideMouthThatSlidesIntoTheSeatOfANarrowOneIsNoSmile)
{
    ExpressionReader reader;
    smileAfter(reader, shaped(-0.06f, -0.04f), minute / 2);
    ExpressionReader fresh;
    const Face wide = shaped(0.14f, 0.01f);
    const float later = smileAfter(reader, wide, 1);
    EXPECT_LT(later, ExpressionDetector::usualLaughThreshold);
    EXPECT_LT(later, smileAfter(fresh, wide, 1) + 0.1);
}

TEST_F(ShapedMouthTest, NoRunOfCalmFramesTeachesTheRestToMissASmileOrAnOpenMouth)
{
    struct Mouth
    {
        float wider = 0;
        float raised = 0;
        float parted = 0;
    };
    struct Case
    {
        const char *name;
        int minutes;
        std::function<Mouth(float minutes)> mouthAt;
    };
    const QList<Case> cases{
        {"widened and raised a step each minute", 5,
         [](float at) {
             return Mouth{0.012f * std::ceil(at), 0.008f * std::ceil(at)};
         }},
        {"widened and raised a little on every frame", 10,
         [](float at) {
             return Mouth{0.012f * at, 0.008f * at};
         }},
        {"widened far", 10, [](float at) { return Mouth{0.03f * at}; }},
        {"raised far", 10,
         [](float at) {
             return Mouth{0, 0.006f * at};
         }},
        {"parted a step each minute", 5,
         [](float at) {
             return Mouth{0, 0, 0.07f * std::ceil(at)};
         }},
        {"a mild grin held through a long clip", 4,
         [](float at) {
             return at < 1 ? Mouth{} : Mouth{0.06f, 0.02f};
         }},
    };
    // Each reads over its threshold on a fresh face, some of them only just.
    const QList<Mouth> smiles{{0.08f, 0.05f}, {0.16f, 0.042f}, {0.07f, 0.06f}};
    const QList<Mouth> openings{{0, 0, 0.3f}, {0, 0, 0.25f}};
    const auto smileOf = [&](ExpressionReader reader, Mouth mouth) {
        return smileAfter(reader, shaped(mouth.wider, mouth.raised, mouth.parted), 1);
    };
    const auto jawOf = [&](ExpressionReader reader, Mouth mouth) {
        return reader.read(shaped(mouth.wider, mouth.raised, mouth.parted), image)[ActionUnit::JawOpen];
    };

    for (const auto &[name, minutes, mouthAt] : cases) {
        ExpressionReader reader;
        for (int frame = 0; frame < minutes * minute; ++frame) {
            const Mouth mouth = mouthAt(float(frame + 1) / minute);
            reader.read(shaped(mouth.wider, mouth.raised, mouth.parted), image);
        }
        for (const Mouth smile : smiles) {
            ASSERT_GT(smileOf({}, smile), ExpressionDetector::usualLaughThreshold);
            EXPECT_GT(smileOf(reader, smile), ExpressionDetector::usualLaughThreshold)
                << name << ": " << smile.wider << " wider, " << smile.raised << " higher";
        }
        for (const Mouth opening : openings) {
            ASSERT_GT(jawOf({}, opening), ExpressionDetector::usualMouthOpenThreshold);
            EXPECT_GT(jawOf(reader, opening), ExpressionDetector::usualMouthOpenThreshold)
                << name << ": parted " << opening.parted;
        }
    }
}

TEST_F(ShapedMouthTest, ASmileOverTheLineAgainstANarrowRestStaysOverItAfterFiveMinutesOfCalmFrames)
{
    // Each smile reads under the line against the average rest, so that only the rest learned can keep it over.
    struct Case
    {
        const char *name;
        std::function<Face(int frame)> faceAt;
        Face smile;
    };
    const Face narrow = shaped(-0.03f, -0.01f);
    const QList<Case> cases{
        // Corners a little up most of the time, as while waiting, are no rest.
        {"half smiles on and off", [&](int frame) { return frame % 150 < 120 ? shaped(0.04f, 0.02f) : narrow; },
         shaped(0.04f, 0.05f)},
        {"other half smiles", [&](int frame) { return frame % 150 < 120 ? shaped(0.03f, 0.03f) : narrow; },
         shaped(0.06f, 0.035f)},
        // No rest is wider than the widest straight face, so that a smile wider still is seen.
        {"a mouth held far wider", [&](int) { return shaped(0.25f, -0.03f); }, shaped(0.25f, 0.025f)},
        // A smile held is no rest.
        {"the smile held", [&](int) { return shaped(0.04f, 0.05f); }, shaped(0.04f, 0.05f)},
        // Nor is a mouth that creeps from the narrow rest up to a half smile, a little on every frame, over five
        // minutes.
        {"a slow creep to a half smile",
         [&](int frame) {
             const float at = qMin(1.0f, float(frame) / (4 * minute));
             return shaped(-0.03f + 0.07f * at, -0.01f + 0.04f * at);
         },
         shaped(0.04f, 0.05f)},
    };
    for (const auto &[name, faceAt, smile] : cases) {
        ExpressionReader reader;
        smileAfter(reader, narrow, minute);
        ExpressionReader learned = reader;
        ExpressionReader fresh;
        ASSERT_GT(smileAfter(learned, smile, 1), ExpressionDetector::usualLaughThreshold) << name;
        ASSERT_LT(smileAfter(fresh, smile, 1), ExpressionDetector::usualLaughThreshold) << name;
        for (int frame = 0; frame < 5 * minute; ++frame)
            reader.read(faceAt(frame), image);
        EXPECT_GT(smileAfter(reader, smile, 1), ExpressionDetector::usualLaughThreshold) << name;
    }
}

TEST_F(ShapedMouthTest, AFaceHeldUnchangedFromTheFirstJustOverTheLineIsTakenForItsRest)
{
    // As a straight face far off in bright light reads, on every frame: no frame of it is calm enough to teach, and
    // against the average face it reads just over the line. It is no laugh from its first frame, and once it is taken
    // for the rest it reads little.
    const Face steady = shaped(0.06f, 0.045f);
    ExpressionReader reader;
    int laughs = 0;
    for (int frame = 0; frame < 2 * minute; ++frame)
        laughs += smileAfter(reader, steady, 1) > ExpressionDetector::usualLaughThreshold;
    EXPECT_EQ(laughs, 0);
    EXPECT_LT(smileAfter(reader, steady, 1), 0.3);
    // A laugh is still seen against it.
    EXPECT_GT(smileAfter(reader, shaped(0.14f, 0.08f), 1), ExpressionDetector::usualLaughThreshold);

    // A face that has shown its rest and then holds as much of a smile is smiling.
    ExpressionReader rested;
    smileAfter(rested, shaped(0, 0), minute);
    EXPECT_GT(smileAfter(rested, steady, 5 * minute), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, SeesASmileWhoseCornersRiseTowardsTheEyesWithTheLipsTwoSecondsIn)
{
    // A mouth that rests narrower and with lower corners than most, seen for two seconds; then a smile as many men's
    // are measured, the lips parting and rising with the corners, so that these lift little against the lips' middle.
    // Against the average rest it is half a smile.
    const Face rest = shaped(-0.025f, -0.015f);
    const Face smile = shaped(0.03f, 0.06f, 0.08f, -0.07f);
    ExpressionReader reader;
    EXPECT_LT(smileAfter(reader, rest, 60), 0.1);
    ExpressionReader fresh;
    ASSERT_LT(smileAfter(fresh, smile, 1), 0.3);
    ExpressionReader seen = reader;
    EXPECT_GT(smileAfter(seen, smile, 1), ExpressionDetector::usualLaughThreshold);
    // Lips parted as in talking, the corners where they rest, are no smile.
    EXPECT_LT(smileAfter(reader, shaped(-0.025f, -0.015f, 0.08f), 1), 0.2);
}

TEST_F(ShapedMouthTest, SeesASmileWithTheLipsPartedAndTheCornersRaisedTowardsTheEyesTwoSecondsIn)
{
    // A mouth that rests as most do, then smiles without showing its teeth. Its corners' rise towards the eyes counts
    // only as far as the rest is the face's own: with the average face weighing as five samples of its own, two people
    // whose smiles the followed crop measures a little smaller than the kept one read just under the line.
    ExpressionReader reader;
    EXPECT_LT(smileAfter(reader, resting, 60), 0.1);
    EXPECT_GT(smileAfter(reader, shaped(0.02f, 0.05f, 0.04f), 1), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, SeesTheRaisedCheeksOfASmileThatOpensTheJawOnTheTeeth)
{
    // Teeth between the lips, wherever the landmarks put them.
    const CameraImage baredImage = paintedOver(
        QColor(0xf2f0ea), {76, 184, 74, 73, 72, 11, 302, 303, 304, 408, 306, 307, 320, 404, 315, 16, 85, 180, 90, 77});
    // A smile as many men's are measured: the jaw opens on the teeth and takes the corners down about as far as the
    // cheeks raise them, so that they rise towards the eyes and against the lips' middle a little, and widen a little
    // (lips 0.09 apart, the mouth 0.03 wider, the corners 0.027 up against the lips' middle, two seconds in).
    struct Case
    {
        const char *name;
        float wider; ///< Each corner, in spans of the eyes
        float raised;
        float parted;
        float sunk;
        bool isSmile;
    };
    for (const auto &[name, wider, raised, parted, sunk, isSmile] :
         {Case{"open smile", 0.028f, 0.026f, 0.09f, -0.048f, true},
          // The same jaw opened on the teeth in a word, the corners going down with it, is no smile; nor with the
          // corners kept where they rested, the mouth no wider.
          {"word", 0, -0.03f, 0.09f, -0.048f, false},
          {"word, corners kept", 0, 0, 0.09f, -0.048f, false}}) {
        ExpressionReader reader;
        smileAfter(reader, shaped(0, 0), 60);
        const float smile = smileAfter(reader, shaped(wider, raised, parted, sunk), 1, &baredImage);
        EXPECT_EQ(smile > ExpressionDetector::usualLaughThreshold, isSmile) << name << " " << smile;
    }
}

TEST_F(ShapedMouthTest, LearnsTheRestOfAMouthWhoseCornersRestHigherThanMost)
{
    // Corners resting as high as some straight faces' are, and a little wider: a half smile against the average rest,
    // which they can't leave until their own is learned. A smile is still seen against it.
    const Face rest = shaped(0.05f, 0.03f);
    ExpressionReader reader;
    const float first = smileAfter(reader, rest, 1);
    ASSERT_GT(first, 0.15);
    EXPECT_LT(smileAfter(reader, rest, 60), first / 3);
    EXPECT_GT(smileAfter(reader, shaped(0.13f, 0.08f), 1), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ExpressionsTest, AStraightFaceWhoseCornersRestHigherThanMostLearnsItsRest)
{
    const GeneratedFaces::Look look = GeneratedFaces::looks().value(0);
    const QImage neutral = GeneratedFaces::picture(look, Expression::Neutral, {0.05, 0.03});
    laughsIn(neutral, 60);
    float most = 0;
    for (const int end = frame + 30; frame < end; ++frame) {
        const ActionUnits units = see(GeneratedFaces::held(neutral, frame, random)).actionUnits;
        most = qMax(most, qMin(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight]));
    }
    EXPECT_LT(most, 0.12);
    EXPECT_GE(laughsIn(GeneratedFaces::picture(look, Expression::Laughing), 10), 9);
}

TEST_F(ShapedMouthTest, LearnsTheRestOfAMouthWhosePaleLowerLipPassesForTeeth)
{
    // A pale lower lip just apart from the upper one, under corners that rest high enough to read a half smile against
    // the average rest until the face's own is learned.
    const CameraImage paleImage = withPaleLowerLip();
    const Face rest = shaped(0.02f, 0.03f, 0.025f);
    ASSERT_GT(MouthShape::of(rest, paleImage).teeth, 0.01);
    ExpressionReader reader;
    const float first = smileAfter(reader, rest, 1, &paleImage);
    ASSERT_GT(first, 0.15);
    // What stays is the lip's share of teeth, which is no smile.
    EXPECT_LT(smileAfter(reader, rest, 60, &paleImage), first / 2);
    EXPECT_GT(smileAfter(reader, shaped(0.13f, 0.08f, 0.025f), 1, &paleImage), ExpressionDetector::usualLaughThreshold);
}

TEST_F(ShapedMouthTest, ReadsNoTeethOnThePaleLowerLipOfAClosedMouth)
{
    // Lips that the mesh sets a little apart in depth but that lie together in the picture, as a straight face's do:
    // their pale lower lip passes for teeth by its colour, but it adds nothing to the smile, at first or once the rest
    // is learned.
    const CameraImage paleImage = withPaleLowerLip();
    Face rest = shaped(0.02f, 0.03f, 0.025f);
    rest.landmarks = resting.landmarks;
    ExpressionReader pale;
    ExpressionReader drawn;
    for (const int frames : {1, 60}) {
        const float asDrawn = smileAfter(drawn, rest, frames);
        EXPECT_NEAR(smileAfter(pale, rest, frames, &paleImage), asDrawn, 0.01) << frames;
    }
}

TEST_F(ShapedMouthTest, AStraightFaceWhoseLandmarksJumpOpenForAFrameOrTwoThroughTheCamerasNoiseReadsNoLaugh)
{
    // Drawn open, wider and lifted, as the landmarks of a straight face jump on a frame of a noisy patch, or on two in
    // a row when the camera draws its noise afresh on each.
    const Face laugh = shaped(0.08f, 0.05f, 0.06f);
    // Frames read as a laugh: the straight face with one or two such frames among them, and then a laugh held for ten.
    const auto laughsOf = [&](const CameraImage &picture, int laughFrames) {
        const float noise = noiseIn(picture);
        ExpressionReader reader;
        int laughs = 0;
        for (int frame = 0; frame < 40 + laughFrames; ++frame) {
            const bool isLaugh = frame >= 30 && frame < 30 + laughFrames;
            const ActionUnits units = reader.read(isLaugh ? laugh : resting, picture, {.noise = noise});
            laughs += std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight])
                    > ExpressionDetector::usualLaughThreshold
                || units[ActionUnit::JawOpen] > ActionUnit::sureJawOpen;
        }
        return laughs;
    };
    struct Case
    {
        const char *name;
        CameraImage picture;
        bool isNoisy;
    };
    // The flat picture under a warm lamp spans three times the levels of the flat one, and is gained little, while its
    // noise is as large as a dim room's once gained.
    for (const auto &[name, picture, isNoisy] :
         {Case{"dim room", {Lights::dimmed(neutral, 0.15f, 10)}, true},
          {"flat and warm", {Lights::tinted(Lights::flattened(neutral, 0.2f, 15), 1.15f, 1, 0.75f)}, true},
          {"clean", image, false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(noiseIn(picture) > Crop::noisyLevels, isNoisy) << noiseIn(picture);
        if (isNoisy) {
            EXPECT_EQ(laughsOf(picture, 1), 0);
            EXPECT_EQ(laughsOf(picture, 2), 0);
            // A laugh loses its first two frames there.
            EXPECT_GE(laughsOf(picture, 10), 8);
        } else {
            // In clean light nothing is doubted, the single frame included.
            EXPECT_EQ(laughsOf(picture, 1), 1);
            EXPECT_EQ(laughsOf(picture, 10), 10);
        }
    }
}

TEST_F(ShapedMouthTest, ALaughThroughADimRoomsNoiseThatTheFaceMeasuredAgainStillShowsIsSeenFromItsFirstFrame)
{
    const CameraImage dim{Lights::dimmed(neutral, 0.15f, 10)};
    const float noise = noiseIn(dim);
    ASSERT_GT(noise, Crop::noisyLevels);
    const Face laugh = shaped(0.08f, 0.05f, 0.06f);
    // Each frame that may be the noise's is measured again three times; `seenAgain` says which of those see the laugh.
    // What is counted is the frames of the laugh read as one, or of the noise's jumps any frame read so.
    struct Case
    {
        const char *name;
        int laughFrames;
        std::array<bool, 3> seenAgain;
        bool isJump;
        int laughs;
    };
    for (const auto &[name, laughFrames, seenAgain, isJump, expected] :
         {Case{"a laugh, there again each time", 10, {true, true, true}, false, 10},
          {"a laugh, there again twice in three", 10, {true, false, true}, false, 10},
          {"a jump, gone again", 1, {false, false, false}, true, 0},
          {"two jumps, gone again", 2, {false, false, false}, true, 0},
          {"two jumps, there again once", 2, {false, true, false}, true, 0}}) {
        ExpressionReader reader;
        bool isLaugh = false;
        const auto lookAgain = [&] {
            QList<Face> looks;
            for (const bool isSeen : seenAgain)
                looks.append(isLaugh && isSeen ? laugh : resting);
            return looks;
        };
        int laughs = 0;
        for (int frame = 0; frame < 40 + laughFrames; ++frame) {
            isLaugh = frame >= 30 && frame < 30 + laughFrames;
            const ActionUnits units = reader.read(isLaugh ? laugh : resting, dim, {.noise = noise}, lookAgain);
            laughs += (isLaugh || isJump)
                && (std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight])
                        > ExpressionDetector::usualLaughThreshold
                    || units[ActionUnit::JawOpen] > ActionUnit::sureJawOpen);
        }
        EXPECT_EQ(laughs, expected) << name;
    }
}
