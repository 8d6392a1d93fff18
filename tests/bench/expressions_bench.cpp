// How well the face is read: frames of straight faces taken for a laugh or an open mouth, and the share of laughing
// frames seen, also after the face has taught its rest all that calm frames can teach it. Pictures of straight faces
// named on the command line, or folders of them, are counted too, and each one's weights are written to the error
// stream. `--people FOLDER` names a folder of people, each a straight face and a smile, with a README.md beside it or
// in it whose table gives each one's sex, ethnicity and whether the smile shows teeth: they are seen in every light,
// and the share of teeth-showing smiles seen is given for each light and each group of people; `--only-people` leaves
// out the rest, `--lights A,B` names the lights to see them and the crying faces in, and `--only-cries` gives only the
// crying faces, in every light, and the frames of a cry, a grimace and a surprised face straight after a laugh that
// read as a laugh. `--variants` sees them in each light a step to either side instead, and the pictures
// named in each of those too; `--mirrored` mirrors every picture before its light. A light's noise is drawn once for
// each picture and moves with the face; `--moving-noise` draws it afresh on every frame, as a camera's. `--seed N`
// draws the camera's noise, and the light's where it moves, from another seed: a figure that moves as far between seeds
// tells nothing of a change.

#include "platform/camera/StillPicture.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "platform/face/tracker/MouthShape.h"
#include "room/face/detectors/ExpressionDetector.h"
#include "support/Testing.h"
#include "support/face/DrawnFaces.h"
#include "support/face/GeneratedFaces.h"
#include "support/face/Lights.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <iostream>

namespace {

using GeneratedFaces::Expression;

bool isNoiseMoving = false;
unsigned noiseSeed = 0;

// A picture as a light shows it: lit once, or with moving noise left as it was taken, to be lit on each frame.
struct Lit
{
    QImage picture;
    const Lights::Light *light = nullptr;
};

Lit lit(const Lights::Light &light, const QImage &picture)
{
    return isNoiseMoving ? Lit{picture, &light} : Lit{light.apply(picture)};
}

struct Figures
{
    int falseLaughs = 0;
    int laughingFrames = 0;
    int laughsSeen = 0;
    int trainedLaughingFrames = 0; ///< After a rest has been taught
    int trainedLaughsSeen = 0;
    int cryingFalseLaughs = 0;
    float highestStraight = 0; ///< The highest smile read on a straight face
};

class Viewer
{
public:
    Viewer() { startAgain(); }

    /// A new recognizer sees a new face, through the same camera noise as every other, so that no figure depends on
    /// what was seen before it.
    void startAgain()
    {
        _random.seed(1 + noiseSeed);
        // Far enough apart that no clip's draws reach another seed's.
        _draws = noiseSeed * 100003;
        QString error;
        _recognizer = _tracking.createRecognizer(programPath("../models"), error);
        if (!_recognizer)
            qFatal("%s", qPrintable(error));
        _recognizer->setSearchMode(Recognizer::SearchMode::GoodForFirstFace);
        _recognizer->setFeatures({Recognizer::Feature::ActionUnits});
    }

    ActionUnits see(const QImage &picture) { return seeFace(picture).actionUnits; }
    Face seeFace(const QImage &picture) { return _recognizer->process({picture}).value().faces.value(0); }
    /// The frame of a face held in its light: each frame's noise drawn afresh when it moves.
    QImage frameOf(const Lit &seen, int frame)
    {
        if (!seen.light)
            return GeneratedFaces::held(seen.picture, frame, _random);
        const unsigned draw = ++_draws;
        return GeneratedFaces::held(seen.picture, frame, _random,
                                    [&](const QImage &moved) { return Lights::drawnAfresh(*seen.light, moved, draw); });
    }
    /// A still picture in its light, as the `frame`th of a clip.
    QImage stillFrameOf(const Lit &seen, int frame)
    {
        if (!seen.light)
            return frame == 0 ? seen.picture : seen.picture.copy();
        return Lights::drawnAfresh(*seen.light, seen.picture, ++_draws);
    }

    /// Shows `frames` frames of the face, from `frame` on, and counts them.
    int show(const Lit &picture, Expression expression, int frame, int frames, Figures &figures)
    {
        for (const int end = frame + frames; frame < end; ++frame) {
            const ActionUnits units = see(frameOf(picture, frame));
            if (expression == Expression::Laughing) {
                ++figures.laughingFrames;
                figures.laughsSeen += isLaugh(units);
            } else if (expression == Expression::Crying) {
                figures.cryingFalseLaughs += isLaugh(units);
            } else {
                figures.falseLaughs += isLaugh(units) || isOpenMouth(units);
                if (expression == Expression::Neutral)
                    figures.highestStraight = std::max(figures.highestStraight, smileOf(units));
            }
        }
        return frame;
    }

    static float smileOf(const ActionUnits &units)
    {
        return std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight]);
    }
    static bool isLaugh(const ActionUnits &units) { return smileOf(units) > ExpressionDetector::usualLaughThreshold; }
    static bool isOpenMouth(const ActionUnits &units)
    {
        return units[ActionUnit::JawOpen] > ExpressionDetector::usualMouthOpenThreshold;
    }

private:
    MeshFaceTracking _tracking;
    std::unique_ptr<Recognizer> _recognizer;
    QRandomGenerator _random{1};
    unsigned _draws = 0;
};

constexpr int minute = 1800;

// Each kind of face rests, laughs, rests, grimaces, cries and laughs again.
void showEachLook(Viewer &viewer, Figures &figures)
{
    for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
        viewer.startAgain();
        const Lit neutral{GeneratedFaces::picture(look, Expression::Neutral)};
        const Lit laughing{GeneratedFaces::picture(look, Expression::Laughing)};
        int frame = viewer.show(neutral, Expression::Neutral, 0, 150, figures);
        frame = viewer.show(laughing, Expression::Laughing, frame, 90, figures);
        frame = viewer.show(neutral, Expression::Neutral, frame, 60, figures);
        frame = viewer.show(Lit{GeneratedFaces::picture(look, Expression::Grimace)}, Expression::Grimace, frame, 60,
                            figures);
        frame = viewer.show(Lit{GeneratedFaces::picture(look, Expression::Crying)}, Expression::Crying, frame, 60,
                            figures);
        viewer.show(laughing, Expression::Laughing, frame, 90, figures);
    }
}

// What follows a laugh at once: the frames of a cry, a grimace and a surprised face that read as a laugh.
struct AfterLaugh
{
    int cries = 0;
    int grimaces = 0;
    int surprises = 0;
};

// Each kind of face rests, then laughs and turns straight from it to a cry, laughs again and grimaces, and laughs again
// and is surprised, each in its light.
AfterLaugh showAfterLaughs(Viewer &viewer, const Lights::Light &light, const GeneratedFaces::Look &look)
{
    constexpr int frames = 30;
    const Lit laughing = lit(light, GeneratedFaces::picture(look, Expression::Laughing));
    const auto readAsLaughs = [&](const Lit &picture, int from) {
        int laughs = 0;
        for (int frame = from; frame < from + frames; ++frame)
            laughs += Viewer::isLaugh(viewer.see(viewer.frameOf(picture, frame)));
        return laughs;
    };
    viewer.startAgain();
    Figures unused;
    int frame = viewer.show(lit(light, GeneratedFaces::picture(look, Expression::Neutral)), Expression::Neutral, 0, 60,
                            unused);
    AfterLaugh after;
    int *const counts[] = {&after.cries, &after.grimaces, &after.surprises};
    const Expression expressions[] = {Expression::Crying, Expression::Grimace, Expression::Surprised};
    for (size_t next = 0; next < std::size(expressions); ++next) {
        frame = viewer.show(laughing, Expression::Laughing, frame, frames, unused);
        *counts[next] = readAsLaughs(lit(light, GeneratedFaces::picture(look, expressions[next])), frame);
        frame += frames;
    }
    return after;
}

// Each kind of face rests, cries and laughs in each light: the frames of a cry read as a laugh, and the share of the
// laugh after it seen, against that of the same laugh after the rest alone. Then the frames of what follows a laugh
// straight after it read as a laugh.
Json showCriesInEachLight(Viewer &viewer, const QList<Lights::Light> &lights)
{
    Json byLight = Json::object();
    for (const Lights::Light &light : lights) {
        Figures figures, withoutCry;
        AfterLaugh afterLaughs;
        for (const GeneratedFaces::Look &look : GeneratedFaces::looks()) {
            const Lit neutral = lit(light, GeneratedFaces::picture(look, Expression::Neutral));
            const Lit laughing = lit(light, GeneratedFaces::picture(look, Expression::Laughing));
            const int seenWithoutCry = withoutCry.laughsSeen;
            viewer.startAgain();
            // The laugh in the same frames of the head's sway as the one after the cry.
            viewer.show(neutral, Expression::Neutral, 0, 60, withoutCry);
            viewer.show(laughing, Expression::Laughing, 120, 60, withoutCry);
            viewer.startAgain();
            const Figures before = figures;
            int frame = viewer.show(neutral, Expression::Neutral, 0, 60, figures);
            frame = viewer.show(lit(light, GeneratedFaces::picture(look, Expression::Crying)), Expression::Crying,
                                frame, 60, figures);
            viewer.show(laughing, Expression::Laughing, frame, 60, figures);
            std::cerr << qPrintable(light.name) << " " << qPrintable(look.name) << " cry read as a laugh "
                      << figures.cryingFalseLaughs - before.cryingFalseLaughs << " of 60, laugh after it seen "
                      << figures.laughsSeen - before.laughsSeen << " of 60, without it "
                      << withoutCry.laughsSeen - seenWithoutCry << std::endl;
            const AfterLaugh after = showAfterLaughs(viewer, light, look);
            afterLaughs.cries += after.cries;
            afterLaughs.grimaces += after.grimaces;
            afterLaughs.surprises += after.surprises;
            std::cerr << qPrintable(light.name) << " " << qPrintable(look.name) << " after a laugh: cry read as laughs "
                      << after.cries << " of 30, grimace " << after.grimaces << ", surprise " << after.surprises
                      << std::endl;
        }
        const auto percent
            = [](const Figures &of) { return std::round(1000.0 * of.laughsSeen / qMax(1, of.laughingFrames)) / 10; };
        byLight[light.name.toStdString()]
            = Json{{"cryingFramesReadAsLaughs", figures.cryingFalseLaughs},
                   {"laughsAfterSeenPercent", percent(figures)},
                   {"laughsWithoutCrySeenPercent", percent(withoutCry)},
                   {"straightFramesReadWrong", figures.falseLaughs + withoutCry.falseLaughs},
                   {"highestStraightSmile", std::max(figures.highestStraight, withoutCry.highestStraight)},
                   {"cryAfterLaughFramesReadAsLaughs", afterLaughs.cries},
                   {"grimaceAfterLaughFramesReadAsLaughs", afterLaughs.grimaces},
                   {"surpriseAfterLaughFramesReadAsLaughs", afterLaughs.surprises}};
    }
    return byLight;
}

// Shows a still picture for so many frames, as the training that comes before a game, which no figure counts.
void hold(Viewer &viewer, const QImage &picture, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        viewer.see(picture);
}

// Laughs after a rest has been taught the most that it can be: by a mouth that widens and rises as slowly as it stays
// calm, for ten minutes, and by a mild grin held through a clip.
void showTrainedRests(Viewer &viewer, Figures &figures)
{
    const QList<GeneratedFaces::Look> looks = GeneratedFaces::looks();
    for (const int kind : {0, 1, 2, 10, 19}) {
        const GeneratedFaces::Look &look = looks.value(kind);
        const Lit laughing{GeneratedFaces::picture(look, Expression::Laughing)};
        const auto showLaughs = [&] {
            Figures laughs;
            viewer.show(laughing, Expression::Laughing, 0, 90, laughs);
            figures.trainedLaughingFrames += laughs.laughingFrames;
            figures.trainedLaughsSeen += laughs.laughsSeen;
        };

        viewer.startAgain();
        for (int second = 1; second <= 10 * 60; ++second) {
            const qreal minutes = second / 60.0;
            hold(viewer, GeneratedFaces::picture(look, Expression::Neutral, QPointF(0.012, 0.008) * minutes), 30);
        }
        showLaughs();

        viewer.startAgain();
        hold(viewer, GeneratedFaces::picture(look, Expression::Neutral), minute);
        hold(viewer, GeneratedFaces::picture(look, Expression::Neutral, {0.06, 0.02}), minute);
        showLaughs();
    }
}

// A straight face held for a minute, and one that smiles through its first half minute.
void showLongClips(Viewer &viewer, Figures &figures)
{
    const GeneratedFaces::Look look = GeneratedFaces::looks().value(1);
    viewer.startAgain();
    viewer.show(Lit{GeneratedFaces::picture(look, Expression::Neutral)}, Expression::Neutral, 0, minute, figures);
    viewer.startAgain();
    const int frame = viewer.show(Lit{GeneratedFaces::picture(look, Expression::Laughing)}, Expression::Laughing, 0,
                                  minute / 2, figures);
    viewer.show(Lit{GeneratedFaces::picture(look, Expression::Neutral)}, Expression::Neutral, frame, minute / 2,
                figures);
}

void showStraightPictures(const QStringList &paths, const QList<Lights::Light> &lights, Viewer &viewer,
                          Figures &figures)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files.append(path);
            continue;
        }
        for (const QFileInfo &file : QDir(path).entryInfoList(QDir::Files, QDir::Name))
            files.append(file.filePath());
    }
    for (const Lights::Light &light : lights) {
        for (const QString &file : files) {
            const QImage original = readStillPicture(file, DrawnFaces::size);
            if (original.isNull())
                continue;
            const Lit picture = lit(light, original);
            viewer.startAgain();
            const Figures before = figures;
            ActionUnits units{};
            for (int frame = 0; frame < 30; ++frame)
                units = viewer.see(viewer.stillFrameOf(picture, frame));
            Figures shown;
            viewer.show(picture, Expression::Neutral, 0, 30, shown);
            figures.falseLaughs += shown.falseLaughs;
            figures.highestStraight = std::max(figures.highestStraight, shown.highestStraight);
            std::cerr << qPrintable(light.name) << " " << qPrintable(QFileInfo(file).fileName()) << " jaw "
                      << units[ActionUnit::JawOpen] << " smiles " << units[ActionUnit::SmileLeft] << " "
                      << units[ActionUnit::SmileRight] << " highest " << shown.highestStraight << " frames read wrong "
                      << figures.falseLaughs - before.falseLaughs << std::endl;
        }
    }
}

struct Person
{
    QString id;
    bool isMan = false;
    bool isBlack = false;
    bool showsTeeth = false;
};

// From the table of the README in the folder or beside it: | id | sex | ethnicity | age | teeth |
QList<Person> peopleIn(const QDir &folder)
{
    QFile readme(folder.filePath("README.md"));
    if (!readme.exists())
        readme.setFileName(folder.filePath("../README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        qFatal("No README.md in or beside %s", qPrintable(folder.path()));
    static const QRegularExpression row(R"(^\|\s*(\d+)\s*\|\s*(\w+)\s*\|\s*([^|]+?)\s*\|[^|]*\|\s*(\w+)\s*\|)");
    QList<Person> people;
    for (const QString &line : QString::fromUtf8(readme.readAll()).split('\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch() && QFile::exists(folder.filePath(match.captured(1) + "_smile.jpg")))
            people.append({match.captured(1), match.captured(2) == "male", match.captured(3).contains("black"),
                           match.captured(4) == "yes"});
    }
    return people;
}

struct Tally
{
    int seen = 0;
    int of = 0;

    void add(bool isSeen) { seen += isSeen, ++of; }
};

struct LightFigures
{
    int straightLaughs = 0; ///< Straight faces of which any frame read as a laugh or an open mouth
    int facesLost = 0; ///< Pictures in which most frames found no face
    float highestStraight = 0; ///< The highest smile read on a straight face
    std::map<std::string, Tally> smiles; ///< Teeth-showing smiles seen, by group
};

// Each person rests for two seconds, then smiles for one, in each light, before a recognizer of their own.
Json seePeople(const QDir &folder, const QList<Lights::Light> &lights, Viewer &viewer)
{
    const QList<Person> people = peopleIn(folder);
    Json byLight = Json::object();
    for (const Lights::Light &light : lights) {
        LightFigures figures;
        for (const Person &person : people) {
            const auto picture = [&](const char *kind) {
                return lit(light, readStillPicture(folder.filePath(person.id + "_" + kind + ".jpg"), DrawnFaces::size));
            };
            viewer.startAgain();
            // Frames that read a laugh or an open mouth, frames without a face, and the smiles of the first.
            MouthShape shape;
            const auto show = [&](const Lit &still, int from, int frames) {
                int laughs = 0, lost = 0;
                QList<float> smiles;
                for (int frame = from; frame < from + frames; ++frame) {
                    const QImage held = viewer.frameOf(still, frame);
                    const Face face = viewer.seeFace(held);
                    if (face.presence > 0)
                        shape = MouthShape::of(face, {held});
                    const ActionUnits &units = face.actionUnits;
                    laughs += Viewer::isLaugh(units) || Viewer::isOpenMouth(units);
                    lost += face.presence == 0;
                    smiles.append(std::min(units[ActionUnit::SmileLeft], units[ActionUnit::SmileRight]));
                }
                return std::tuple(laughs, lost, smiles);
            };
            const auto [straightLaughs, straightLost, straightSmiles] = show(picture("straight"), 0, 60);
            const MouthShape straight = shape;
            const auto [smileLaughs, smileLost, smileSmiles] = show(picture("smile"), 60, 30);
            figures.straightLaughs += straightLaughs > 0;
            figures.highestStraight = std::max(figures.highestStraight, std::ranges::max(straightSmiles));
            figures.facesLost += (straightLost > 30) + (smileLost > 15);
            if (person.showsTeeth) {
                const bool isSeen = smileLaughs >= 15;
                for (const char *group :
                     {"all", person.isMan ? "men" : "women", person.isBlack ? "black" : "not black"})
                    figures.smiles[group].add(isSeen);
            }
            std::cerr << qPrintable(light.name) << " " << qPrintable(person.id) << " straight "
                      << std::ranges::max(straightSmiles) << " (" << straightLaughs << " laughs, " << straightLost
                      << " lost) smile " << smileSmiles.value(smileSmiles.size() / 2) << " (" << smileLaughs
                      << " of 30, " << smileLost << " lost)";
            // The signs of the last smiling frame against the last straight one: what a missed smile lacks.
            std::cerr << " gap " << straight.gap << " > " << shape.gap << " wider " << shape.width - straight.width
                      << " lift " << (straight.lift[0] + straight.lift[1]) / 2 << " > "
                      << (shape.lift[0] + shape.lift[1]) / 2 << " higher "
                      << (shape.height[0] + shape.height[1] - straight.height[0] - straight.height[1]) / 2 << " cheeks "
                      << shape.cheeks - straight.cheeks << " teeth " << straight.teeth << " > " << shape.teeth
                      << std::endl;
        }
        Json smiles = Json::object();
        for (const auto &[group, tally] : figures.smiles)
            smiles[group] = std::round(1000.0 * tally.seen / qMax(1, tally.of)) / 10;
        byLight[light.name.toStdString()] = Json{{"teethSmilesSeenPercent", smiles},
                                                 {"straightFacesReadAsLaughs", figures.straightLaughs},
                                                 {"picturesWithNoFace", figures.facesLost},
                                                 {"highestStraightSmile", figures.highestStraight}};
    }
    return byLight;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    const QGuiApplication qt(argc, argv);
    Viewer viewer;
    Figures figures;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // `--lights studio,dim room` sees the people and the cries in those lights alone.
    const bool variants = arguments.removeAll("--variants") > 0;
    isNoiseMoving = arguments.removeAll("--moving-noise") > 0;
    if (const qsizetype at = arguments.indexOf("--seed"); at >= 0 && at + 1 < arguments.size()) {
        noiseSeed = arguments.takeAt(at + 1).toUInt();
        arguments.removeAt(at);
    }
    QList<Lights::Light> lights = variants ? Lights::variants() : Lights::all();
    if (const qsizetype at = arguments.indexOf("--lights"); at >= 0 && at + 1 < arguments.size()) {
        const QStringList names = arguments.takeAt(at + 1).split(',');
        arguments.removeAt(at);
        lights.removeIf([&](const Lights::Light &light) { return !names.contains(light.name); });
    }
    if (arguments.removeAll("--mirrored")) {
        for (Lights::Light &light : lights) {
            light.name += " mirrored";
            light.apply = [apply = light.apply](const QImage &picture) { return apply(picture.mirrored(true, false)); };
        }
    }
    // Pictures named are seen as they are, or in each variant of the lights.
    const QList<Lights::Light> pictureLights = variants ? lights : Lights::all().mid(0, 1);
    if (arguments.removeAll("--only-cries")) {
        std::cout << Json{{"criesByLight", showCriesInEachLight(viewer, lights)}} << std::endl;
        return 0;
    }
    Json cries = Json::object();
    // The people alone, which is quicker.
    if (!arguments.removeAll("--only-people")) {
        showEachLook(viewer, figures);
        showLongClips(viewer, figures);
        showTrainedRests(viewer, figures);
        cries = showCriesInEachLight(viewer, lights);
    }
    const qsizetype people = arguments.indexOf("--people");
    std::optional<QDir> peopleFolder;
    if (people >= 0 && people + 1 < arguments.size()) {
        peopleFolder = QDir(arguments.takeAt(people + 1));
        arguments.removeAt(people);
    }
    showStraightPictures(arguments, pictureLights, viewer, figures);

    const auto percent = [](int part, int whole) { return std::round(1000.0 * part / qMax(1, whole)) / 10; };
    std::cout << Json{{"falseLaughs", figures.falseLaughs},
                      {"laughsSeenPercent", percent(figures.laughsSeen, figures.laughingFrames)},
                      {"trainedLaughsSeenPercent", percent(figures.trainedLaughsSeen, figures.trainedLaughingFrames)},
                      {"cryingFalseLaughs", figures.cryingFalseLaughs},
                      {"highestStraightSmile", figures.highestStraight},
                      {"criesByLight", cries},
                      {"byLight", peopleFolder ? seePeople(*peopleFolder, lights, viewer) : Json::object()}}
              << std::endl;
}
