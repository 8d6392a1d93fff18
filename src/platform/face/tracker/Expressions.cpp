#include "platform/face/tracker/Expressions.h"

#include "platform/face/tracker/Crop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// How far a measure is from its rest when an expression begins to show, and when it is full.
struct Range
{
    float begins;
    float full;

    float weightOf(float change) const { return std::clamp((change - begins) / (full - begins), 0.0f, 1.0f); }
};
// A plain "oh", lips apart by a fifth of the eyes' span, is a full open mouth; no straight face parts them half as far.
constexpr Range jawRange{0.04f, 0.28f};
constexpr Range liftRange{0.02f, 0.06f};
constexpr Range widthRange{0.02f, 0.10f};
constexpr Range teethRange{0.003f, 0.028f};
// Teeth show only between parted lips. Lips pressed together, as in a cry, turn pale enough to pass for them.
constexpr Range partedRange{0.005f, 0.015f};
constexpr Range cheekRange{0.02f, 0.10f};
// Corners drawn up towards the eyes, as the smile's own muscle draws them, however the lips part or a beard hides them.
// It begins above what a still face sways by from frame to frame.
constexpr Range raisedRange{0.03f, 0.09f};
// The lowest rest that this is measured from, under the average face's, so that a face that slides into the seat of one
// whose corners sat lower is no smile.
constexpr float lowestRaisedRest = 0.015f;
// Corners that sink against the middle of the lips, below their rest, make a grimace: no smile, however wide the mouth
// or bare the teeth. Corners level with their rest are no grimace: many an open smile is measured so, a beard hiding
// where its corners turn up.
constexpr Range cornersUpRange{-0.03f, -0.01f};
// Nor do corners that do not rise towards the eyes, even where the middle of the lips sinks further, as when a cry
// presses them together, stretched wide and pulled down.
constexpr Range cornersKeptRange{-0.02f, 0.01f};
// Nor does a mouth drawn narrower than at rest, as lips pursed or rounded, or landmarks that a dim picture draws
// smiling on a straight face.
constexpr Range notNarrowedRange{-0.05f, -0.01f};

// What each sign adds to a smile, up to a whole one: any three of them, or raised corners and a wider mouth, are a
// smile, and none of them is needed, so that a smile whose corners are measured level is seen by the rest.
constexpr float liftShare = 0.4f;
constexpr float widthShare = 0.4f;
constexpr float teethShare = 0.2f;
constexpr float cheekShare = 0.15f;
// Only against the person's own rest, as far as it is learned: how high the corners sit under the eyes differs more
// between straight faces than a smile raises them.
constexpr float raisedShare = 0.4f;

// Lips parted on the teeth beyond their rest, from where the jaw begins to open, in a mouth drawn wider than at rest:
// a smile, however little a beard lets its corners be seen to lift. An "oh" or a word that shows the teeth widens no
// mouth, and a grimace sinks its corners. The corners must draw up towards the eyes a little: a cry stretches its
// pressed lips as wide, pale enough to pass for teeth, but pulls their corners out and down.
constexpr Range openedRange{jawRange.begins, 2 * jawRange.begins};
constexpr Range widenedRange{0.0f, 0.04f};
constexpr Range drawnUpRange{raisedRange.begins, raisedRange.begins + 0.02f};
constexpr float baredShare = 0.3f;

// A mouth that opens wide lowers the middle of the lips away from the corners.
constexpr float gapWithoutDrop = 0.2f;
constexpr float dropPerGap = 0.15f;
// And the corners away from the eyes.
constexpr float heightDropPerGap = 0.35f;

// What a face must stay under for its frame to teach its rest. The head must face the camera, as a turned one shows
// the mouth foreshortened.
constexpr float calmSmile = 0.45f;
constexpr float calmJaw = 0.15f;
constexpr float calmTeeth = 0.2f;
const float mostTurn = std::cos(15 * std::numbers::pi_v<float> / 180);
// What a face at rest may read against the average rest: a mouth at rest as wide as the widest reads 0.4 of a smile,
// and no straight face opens its jaw. A frame that reads more is no rest, whatever it reads against the rest learned so
// far, or a rest could be led anywhere a little at a time.
constexpr float restingSmile = 0.45f;
constexpr float restingJaw = 0.15f;
// A face seen unchanged from the first for this long, never reading a clear laugh, is that face at rest, however near
// a smile it reads against the average: a straight face far off in bright light may read so on every frame.
constexpr int steadyFrames = 900; // half a minute
constexpr float clearLaugh = 0.7f;
// How far a frame may be from the start of its run and still be the same face held, as measured in a still picture.
constexpr float steadyGap = 0.025f;
constexpr float steadyWidth = 0.05f;
constexpr float steadyLift = 0.025f;
constexpr float steadyCheeks = 0.05f;
// Above the most that the steady face read, so that its own sway reads nothing.
constexpr float steadyMargin = 0.05f;
// For so many minutes a frame's corners are measured against where the rest's sat: corners that creep up a little on
// every frame, each step too small to be a half smile, can't teach the rest a smile.
constexpr qsizetype pastMinutes = 5;
constexpr int framesPerMinute = 1800;
// How far a frame seen through gained noise may read above what the frames around it agree on. A straight face's
// frames around one or two open ones agree on so little that it reads at most 0.41, 0.19 under the line, its noise
// still or drawn afresh on each frame; a laugh's frames that flicker over the line stand above theirs by 0 to 0.44.
constexpr float mostAboveAgreed = 0.15f;

// The lift of one corner, taken half from both, so that a head turned aside does not lift one and sink the other.
float liftOf(const MouthShape &shape, int side)
{
    const float both = (shape.lift[0] + shape.lift[1]) / 2;
    return (shape.lift[side] + both) / 2 - dropPerGap * qMax(0.0f, shape.gap - gapWithoutDrop);
}

float teethOf(const MouthShape &shape)
{
    return partedRange.weightOf(shape.gap) * teethRange.weightOf(shape.teeth);
}

// The same for the height of a corner.
float heightOf(const MouthShape &shape, int side)
{
    const float both = (shape.height[0] + shape.height[1]) / 2;
    return (shape.height[side] + both) / 2 + heightDropPerGap * shape.gap;
}

// How much nearer the eyes the corners are than at rest. A jaw that opens in a smile takes them away from the eyes as
// far as it lowers them, which is put back as far as the lips are parted beyond their rest in a mouth drawn wider: lips
// that a straight face or a word part, or that the landmarks draw apart on a noisy frame, widen no mouth.
float cheeksRaised(const MouthShape &now, const MouthShape &rest)
{
    const float opened = now.gap - rest.gap;
    const float smiling = openedRange.weightOf(opened) * widenedRange.weightOf(now.width - rest.width);
    return now.cheeks - rest.cheeks + heightDropPerGap * opened * smiling;
}

struct Weights
{
    float jaw;
    std::array<float, 2> smiles; ///< Corner 61's side, then 291's

    float smile() const { return qMax(smiles[0], smiles[1]); }
};

/// `ownShare` is how much of `rest` is the person's own.
Weights weigh(const MouthShape &now, const MouthShape &rest, float ownShare)
{
    const float wider = now.width - rest.width;
    const float others = widthShare * widthRange.weightOf(wider) + teethShare * teethOf(now)
        + cheekShare * cheekRange.weightOf(cheeksRaised(now, rest));
    const float bared = baredShare * openedRange.weightOf(now.gap - rest.gap) * widenedRange.weightOf(wider)
        * teethRange.weightOf(now.teeth);
    const auto smile = [&](int side) {
        const float lift = liftOf(now, side) - liftOf(rest, side);
        // Against the lower of the two rests, so that no rest that is learned asks more of a smile than the average.
        const float raised = heightOf(now, side) - qMin(heightOf(rest, side), heightOf(RestingFace::average, side));
        const float from = qMax(heightOf(rest, side), heightOf(RestingFace::average, side) - lowestRaisedRest);
        const float towardsEyes = ownShare * raisedShare * raisedRange.weightOf(heightOf(now, side) - from);
        return cornersUpRange.weightOf(lift) * cornersKeptRange.weightOf(raised) * notNarrowedRange.weightOf(wider)
            * qMin(1.0f,
                   liftShare * liftRange.weightOf(lift) + others + towardsEyes
                       + bared * drawnUpRange.weightOf(heightOf(now, side) - heightOf(rest, side)));
    };
    return {jawRange.weightOf(now.gap - rest.gap), {smile(0), smile(1)}};
}

// What a weight against the average rest keeps, whatever rest is learned: all of it from where the expression is sure,
// and less and less of it below, down to nothing where a face at rest may read that much.
float kept(float averageWeight, float resting, float sure)
{
    return averageWeight > sure ? averageWeight : sure * qMax(0.0f, averageWeight - resting) / (sure - resting);
}

// A weight held back between where a face at rest may read and where the expression is sure, the more the nearer it is
// to the first, and left as it is outside.
float doubted(float weight, float resting, float sure)
{
    if (weight <= resting || weight >= sure)
        return weight;
    return resting + (weight - resting) * (weight - resting) / (sure - resting);
}

bool isUnchanged(const MouthShape &now, const MouthShape &start)
{
    const auto near = [](float a, float b, float most) { return std::abs(a - b) < most; };
    return near(now.gap, start.gap, steadyGap) && near(now.width, start.width, steadyWidth)
        && near(now.lift[0], start.lift[0], steadyLift) && near(now.lift[1], start.lift[1], steadyLift)
        && near(now.cheeks, start.cheeks, steadyCheeks);
}

} // namespace

ActionUnits ExpressionReader::read(const Face &face, const CameraImage &image, const SeenPatch &patch,
                                   const LookAgain &lookAgain)
{
    const float noise = patch.noise;
    const ActionUnits alone = _readFrame(face, image, noise, patch.isSettled);
    ActionUnits units = alone;
    // What the frames before read is none of a face that has changed in many places at once, which the noise does not
    // do: held into it, the laugh before a cry would be read on the cry's first frame, seen through all of the noise
    // as its average starts afresh, whose eyes may show too little of the cry to let go of it. Nor is what that first
    // frame reads held into the frames after it, as it would be as their past: it may read a laugh through the noise
    // that the face does not show. The new face's smile rises as one from a straight face does.
    if (patch.isChanged) {
        _pastUnits.fill({});
        _lastUnits = {};
    }
    // Through the camera's noise the landmarks of a straight face may jump open for a frame, or two in a row. A frame
    // then reads at most so much above what it and the frames before agree on: a reading rises from what the last five
    // agree on, their middle, so that two jumps in a row can't lift it, and once risen is kept by what the last three
    // agree on, so that a laugh that flickers there keeps most of its frames.
    constexpr std::array doubtedUnits{ActionUnit::JawOpen, ActionUnit::SmileLeft, ActionUnit::SmileRight};
    if (noise > Crop::noisyLevels) {
        bool isDoubted = false;
        // What the face measured again may bring each reading up to.
        ActionUnits mostAgain = alone;
        for (const int unit : doubtedUnits) {
            std::array<float, pastFrames + 1> seen{};
            seen[0] = alone[size_t(unit)];
            for (size_t past = 0; past < pastFrames; ++past)
                seen[past + 1] = _pastUnits[past][size_t(unit)];
            const float now = seen[0];
            const float last = seen[1];
            const float ofThree = qMax(qMin(now, last), qMin(qMax(now, last), seen[2]));
            std::ranges::nth_element(seen, seen.begin() + pastFrames / 2);
            const float middle = qMax(seen[pastFrames / 2], qMin(ofThree, _lastUnits[size_t(unit)]));
            units[size_t(unit)] = qMin(qMax(now, middle), middle + mostAboveAgreed);
            isDoubted = isDoubted || now > units[size_t(unit)];
            // The noise closes a laugh's landmarks for a few frames in a row as well, more than the last three keep. A
            // reading that falls from sure to under it is doubted too, and may be kept up to what it read before.
            const float sure = unit == ActionUnit::JawOpen ? ActionUnit::sureJawOpen : ActionUnit::sureSmile;
            if (_lastUnits[size_t(unit)] > sure && units[size_t(unit)] <= sure) {
                isDoubted = true;
                mostAgain[size_t(unit)] = qMax(now, _lastUnits[size_t(unit)]);
            }
        }
        // A jump or a dip of the noise's making is gone when the face is measured again in a crop moved a little,
        // which samples the noise afresh; what the face shows is still there. So a laugh is seen from its first frame
        // to its last.
        if (isDoubted && lookAgain) {
            const ActionUnits agreed = _agreedOn(lookAgain(), image, noise);
            for (const int unit : doubtedUnits)
                units[size_t(unit)] = qMax(units[size_t(unit)], qMin(mostAgain[size_t(unit)], agreed[size_t(unit)]));
        }
    }
    // Whatever held a smile above what this frame reads on its own holds only as much of it as the frame shows no cry:
    // a laugh just before a cry is none of the cry's. What a frame let go of stays let go of until a frame reads the
    // smile on its own again: the cry's first frames show their signs most, and the laugh before them would otherwise
    // be held again on the next frame that shows them less.
    const auto isHeld = [&](int unit) { return units[size_t(unit)] > alone[size_t(unit)]; };
    _holdKept = isHeld(ActionUnit::SmileLeft) || isHeld(ActionUnit::SmileRight) ? qMin(_holdKept, _heldKept) : 1;
    for (const int unit : {ActionUnit::SmileLeft, ActionUnit::SmileRight}) {
        const float held = units[size_t(unit)] - alone[size_t(unit)];
        if (held > 0)
            units[size_t(unit)] = alone[size_t(unit)] + _holdKept * held;
    }
    _lastUnits = units;
    std::shift_right(_pastUnits.begin(), _pastUnits.end(), 1);
    _pastUnits[0] = alone;
    return units;
}

ActionUnits ExpressionReader::_agreedOn(const QList<Face> &looks, const CameraImage &image, float noise) const
{
    QList<ActionUnits> read;
    for (const Face &look : looks) {
        // Read as this frame was, teaching nothing.
        ExpressionReader reader = *this;
        read.append(reader._readFrame(look, image, noise, false));
    }
    ActionUnits agreed{};
    if (read.isEmpty())
        return agreed;
    for (size_t unit = 0; unit < agreed.size(); ++unit) {
        QList<float> values;
        for (const ActionUnits &units : std::as_const(read))
            values.append(units[unit]);
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        agreed[unit] = values[values.size() / 2];
    }
    return agreed;
}

ActionUnits ExpressionReader::_readFrame(const Face &face, const CameraImage &image, float noise, bool isSettled)
{
    const MouthShape now = MouthShape::of(face, image, noise);
    const Weights own = weigh(now, _rest.shape(), _rest.ownShare());
    const Weights usual = weigh(now, RestingFace::average, 0);
    if (!isUnchanged(now, _runStart)) {
        _runStart = now;
        _runFrames = 0;
        _runMost = 0;
        // Only a face that has taught no rest yet: one that has, and then holds a smile, is smiling.
        _runTeaches = !_rest.hasLearned();
    }
    ++_runFrames;
    _runMost = qMax(_runMost, usual.smile());

    ActionUnits units{};
    units[ActionUnit::JawOpen] = qMax(own.jaw, kept(usual.jaw, restingJaw, ActionUnit::sureJawOpen));
    // A face found at rest reading more against the average keeps only what it reads beyond that.
    const float resting = qMax(restingSmile, _steadySmile);
    const float sure = qMax(ActionUnit::sureSmile, resting + ActionUnit::sureSmile - restingSmile);
    // Until a rest of its own is learned, a face reads only against the average, and a straight face far off in bright
    // light may read as much as a mild smile does: only a clear laugh is sure then.
    const float firstSure = qMax(sure, clearLaugh);
    const auto smile = [&](int side) {
        return _rest.hasLearned() ? qMax(own.smiles[side], kept(usual.smiles[side], resting, sure))
                                  : doubted(usual.smiles[side], resting, firstSure);
    };
    // Corner 61 is the person's left when the picture is mirrored. A cry is no smile, however its mouth reads.
    const float notCrying = _cry.smileKept(face, now);
    const std::array<float, 2> smiles{notCrying * smile(image.requireMirroring ? 0 : 1),
                                      notCrying * smile(image.requireMirroring ? 1 : 0)};
    // Eyes that are shutting fast may be the first frames of a cry: no smile rises until they have stopped, and the cry
    // has shown its eyes.
    const bool isWaiting = _cry.areShutting(face);
    // Nor is a smile held while they shut.
    _heldKept = isWaiting ? 0 : notCrying;
    for (const int side : {0, 1})
        _lastSmiles[side] = isWaiting ? qMin(smiles[side], _lastSmiles[side]) : smiles[side];
    units[ActionUnit::SmileLeft] = _lastSmiles[0];
    units[ActionUnit::SmileRight] = _lastSmiles[1];
    // A face held still through a cry is not at rest.
    if (notCrying < 1)
        _runTeaches = false;

    const bool isFacingCamera = face.pose.column(2).z() > mostTurn;
    // Corners that begin to rise against the rest are a half smile, however calm the rest of the face: a player who
    // smiles a little on and off while waiting would otherwise teach the rest a smile. Where the rest is still the
    // average face's, the corners may rest as high as the highest straight face's, or a face whose corners rest higher
    // than most would never teach its own.
    const auto isLevel = [&](int side) {
        float lowest = liftOf(_rest.shape(), side)
            + (1 - _rest.ownShare()) * (liftOf(RestingFace::highest, side) - liftOf(RestingFace::average, side));
        for (const std::array<float, 2> &past : std::as_const(_pastLifts))
            lowest = qMin(lowest, past[size_t(side)]);
        return liftOf(now, side) - lowest < liftRange.begins;
    };
    if (++_minuteFrames == framesPerMinute) {
        _minuteFrames = 0;
        if (_rest.hasLearned()) {
            if (_pastLifts.size() == pastMinutes)
                _pastLifts.removeFirst();
            _pastLifts.append({liftOf(_rest.shape(), 0), liftOf(_rest.shape(), 1)});
        }
    }
    const bool isStill = own.smile() < calmSmile && own.jaw < calmJaw;
    const bool isAtRest = usual.smile() < restingSmile && usual.jaw < restingJaw;
    // Teeth are measured against what this face has shown on average while still: a pale lower lip passes for teeth on
    // every frame of a straight face, and would otherwise keep it from ever teaching its rest.
    const bool isQuiet = isFacingCamera && isStill && isAtRest && isLevel(0) && isLevel(1) && notCrying == 1;
    if (isQuiet) {
        _stillTeeth += teethOf(now);
        ++_stillFrames;
    }
    const bool isCalm = isQuiet && teethOf(now) - _stillTeeth / float(_stillFrames) < calmTeeth;
    const bool isSteady = _runTeaches && _runFrames >= steadyFrames && _runMost < clearLaugh && usual.jaw < restingJaw;
    // The first frames of a dim face are averaged over fewer frames than the rest will be: learned from them, the rest
    // would hold noise that the later frames no longer show, and read as a smile where they differ.
    if (!isSettled)
        return units;
    if (isFacingCamera && isSteady)
        _steadySmile = qMax(_steadySmile, _runMost + steadyMargin);
    if (!isFacingCamera)
        return units;
    // Eyes and brows are learned at their calmest, so a mouth that neither laughs nor opens is enough for them,
    // whatever its corners or the pale of its lips: otherwise a face whose corners rest higher than most, or whose lips
    // at rest pass for teeth, would have its eyes read against the average face's, and a laugh that narrows them taken
    // for a cry.
    if ((isStill && isAtRest) || isSteady)
        _cry.learn(face, now);
    // Not so the mouth of a cry.
    if (isCalm || (isSteady && notCrying == 1))
        _rest.learn(now);
    return units;
}
