#include "platform/face/tracker/CrySigns.h"

#include <algorithm>

namespace {

// Upper and lower lid of each eye, the inner corners, and the inner end of each brow.
constexpr int leftUpperLid = 159, leftLowerLid = 145, rightUpperLid = 386, rightLowerLid = 374;
constexpr int leftInnerCorner = 133, rightInnerCorner = 362;
constexpr int leftInnerBrow = 107, rightInnerBrow = 336;

// How far from nothing to full a change is, between where a sign begins and where it is sure.
float weightOf(float change, float begins, float full)
{
    return std::clamp((change - begins) / (full - begins), 0.0f, 1.0f);
}

// Eyes shut: the share of their opening at rest that they have lost. A laugh narrows them too, so this alone is no cry:
// 20 posed smiles lost up to 0.21.
constexpr float shutBegins = 0.2f, shutFull = 0.32f;
// Upper lids that come down against the corners of the eyes squeeze them shut from above. Of 20 posed smiles, none
// lowered them by more than 0.015, in any light; squeezed shut, they come down by 0.02 to 0.03, and by 0.019 on the
// frames where the landmarks read a crying face's eyes at their widest.
constexpr float squeezedBegins = 0.016f, squeezedFull = 0.026f;
// Far off, the landmarks see a squeeze only in part: the lids come down by 0.015 to 0.02 while the eyes lose 0.25 to
// 0.3 of their opening, the brows staying within 0.01 of their rest. Both at once are a cry too, unless the brows are
// lowered well below their rest: a laugh that narrows the eyes as far lowers them with the cheeks (one of 20 people
// smiling, by 0.04 to 0.05, while his lids came down by 0.013 and his eyes lost 0.28 of their opening).
constexpr float partlySqueezedBegins = 0.01f, partlySqueezedFull = 0.016f;
constexpr float wellLoweredBegins = 0.015f, wellLoweredFull = 0.03f;
// Far off in bright light with the head turned, the landmarks see such a cry's eyes narrowed by 0.18 to 0.2 only, short
// of shut, under lids down by 0.011 to 0.015, with the mouth pulled out to the sides by 0.04 and more and its corners
// down towards the chin by 0.02 to 0.06 against their rest. A laugh that narrows the eyes so draws the corners up from
// the chin, and in a very dim room the landmarks may see a smile's mouth no wider than at rest with its corners low:
// of 13200 frames of 20 people smiling in 22 lights, 4 read some of all four at once, none fully. As with the stretch,
// the mouth is measured against its own rest only: against none, a straight face's would read as pulled out.
constexpr float halfShutBegins = 0.12f, halfShutFull = 0.2f;
constexpr float cornersDownBegins = 0.005f, cornersDownFull = 0.015f;
constexpr float pulledOutBegins = 0.01f, pulledOutFull = 0.03f;
// Inner brows up against their rest, or drawn together.
constexpr float raisedBegins = 0.01f, raisedFull = 0.025f;
constexpr float togetherBegins = 0.008f, togetherFull = 0.02f;
// Brows drawn together this far are a cry's however lowered: of 20 people smiling, none drew them together by more
// than 0.018 against their rest (a straight face 0.019, before its own rest is learned), while a cry over a beard in a
// flat, noisy picture draws them together by 0.017 to 0.036 as the landmarks lower them and raise the mouth's corners.
constexpr float farTogetherBegins = 0.02f, farTogetherFull = 0.03f;
// Brows lowered against their rest belong to a laugh that narrows the eyes, whatever the brows or lips do otherwise.
// Eyes squeezed shut from above are a cry whatever the brows: the landmarks may lower the brows with the lids.
constexpr float loweredBegins = 0.005f, loweredFull = 0.015f;
// But only where the corners of the mouth rise from the chin, as a laugh draws them up: of 20 people smiling, by 0.03
// to 0.16 against their straight faces, and by 0.09 where one lowered his brows and narrowed his eyes the most. A cry
// pushes the lower lip and the chin up under corners pulled down, so that these stay within 0.02 of their rest above
// the chin, and where the landmarks lower its brows with its lids, as with the head turned or in a dim room, only that
// tells it from such a laugh.
constexpr float risenBegins = 0.02f, risenFull = 0.06f;
// Lips that the landmarks take to be apart by so much, short of a mouth opened wide, show teeth unless they are pressed
// together.
constexpr float apartBegins = 0.012f, apartFull = 0.02f;
constexpr float wideBegins = 0.15f, wideFull = 0.2f;
constexpr float teethBegins = 0.003f, teethFull = 0.01f;
// Whatever hides the eyes, a cry shows in the mouth: pulled out to the sides, not up, its lips pressed. A smile draws
// the corners up towards the eyes as it widens the mouth; a cry stretches it as wide with the corners kept level or
// pulled down. Of 20 people smiling with their lips together, the corners rose by 0.41 to 1.2 of what the mouth widened
// against their straight faces (the median of each; 0.3 on their lowest frames); crying behind glasses, by 0.14 at most
// (0.3 on the highest frames). Only a mouth well wider than at rest, halfway to a full smile's, is stretched. And only
// lips pressed, short of where the jaw begins to open: an open laugh may widen the mouth with its corners barely rising
// against the eyes, but it parts its lips further than any straight face rests with them apart (most smiles of the 20
// by 0.06 and more, the least by 0.045), or bares a band of teeth. Pressed lips pass for teeth over 0.02 of the eyes'
// span squared at most behind glasses, 0.04 over a beard; a laugh that parts its lips little shows 0.05 and more. And
// only with the eyes narrowed, however little: behind glasses a cry's are seen to lose 0.09 of their opening at least,
// where a still face's waver within 0.04, and a grin held wide with the eyes open is no cry. Nor is a mouth so
// stretched under brows lowered, however the corners rise from the chin: a cry draws them up, and a laugh opened wide
// over a beard reads stretched so in a very dim room.
constexpr float drawnUpBegins = 0.2f, drawnUpFull = 0.4f;
constexpr float stretchedBegins = 0.06f, stretchedFull = 0.1f;
constexpr float partedBegins = 0.04f, partedFull = 0.06f;
constexpr float bandBegins = 0.03f, bandFull = 0.05f;
constexpr float narrowedBegins = 0.04f, narrowedFull = 0.08f;
// Lips read apart count against a stretch only where the lower lip came down below the nose to part them, as an opening
// jaw brings it, or where the corners rose at all as the mouth widened. Over a beard the landmarks part a cry's pressed
// lips by 0.04 to 0.09 with the lower lip within 0.09 of where it rests at its highest (0.054 at most in studio light
// and under a warm lamp, where this was set), and its corners rise by 0.14 at most of what it widens; a laugh over a
// beard brings the lower lip down by 0.11 and more, and a laugh that a dim room reads with the lower lip kept up draws
// its corners up by 0.33 and more.
constexpr float droppedBegins = 0.06f, droppedFull = 0.09f;
constexpr float drawnAtAllFull = 0.3f;
// Nor do lips read apart count against a stretch under upper lids come down, as a cry's eyes narrow from above: with
// the head turned and swaying, in a mirrored picture the most, the landmarks part such a cry's pressed lips by up to
// 0.086 and bring its lower lip down by up to 0.092 on some frames, as far as a turned laugh's, but keep its upper lids
// down by 0.01 and more. Of the laughs whose parted lips alone keep them from reading as stretched, none kept its lids
// down by more than 0.0081, but on the first frame or two after a cry, and none of 20 people smiling lowered them.
constexpr float lidsDownBegins = 0.008f, lidsDownFull = 0.011f;

// A cry raises the chin against the mouth: the lower lip pushed up towards the nose and the corners pulled down towards
// the chin, each against its rest, taken together. Far off, or in light that clips the face, the landmarks see the
// eyes of such a cry narrowed by 0.11 to 0.24 of their opening and the upper lids down by 0.005 to 0.018, short of
// the squeeze, with the brows lowered, and its stretched mouth's corners nearer the eyes as the eyes come down; the
// lip and the corners then rise by 0.042 to 0.1 together, the mouth 0.077 wider than at rest and more. Of 20 people
// smiling, they rose by 0.004 at most in lamp and even light; in very dim, gamma or mirrored light the landmarks read
// a few smiles so, by up to 0.077 under lids lowered, but with the mouth 0.042 wider at most. A laugh that clipped
// light reads with them up to 0.058 keeps its upper lids within 0.0005 of their rest. The eyes must narrow beyond what
// a still face's waver by, and count fully short of the least that such a cry's do. And the lips must not be open: a
// laugh opened with its corners level, the head turned, may read the lower lip up by 0.045 under lids lowered by 0.008,
// its lips 0.084 apart and more; the landmarks part such a cry's by 0.067 at most. And the mouth must be stretched as
// a cry's is: in a dim room the landmarks may read a straight face's eyes so and its chin raised by as much while its
// rest is still being learned, but no wider than 0.052.
constexpr float chinRaisedBegins = 0.025f, chinRaisedFull = 0.04f;
constexpr float lidsLoweredBegins = 0.003f, lidsLoweredFull = 0.005f;
constexpr float narrowedAtAllBegins = 0.06f, narrowedAtAllFull = 0.1f;
constexpr float openBegins = 0.06f, openFull = 0.08f;

// Of their opening at rest, what the eyes may lose from one frame to the next and still be the same face held.
constexpr float mostShutPerFrame = 0.1f;

// The share of samples nearer a cry than what is learned.
constexpr float share = 0.25f;
// As many samples as the average rest weighs against the face's own: two seconds.
constexpr float averageSamples = 6;

// How far the mouth is stretched out to the sides with its lips pressed and its corners not drawn up.
float stretchedOf(const EyesShape &now, const MouthShape &mouth, const EyesShape &rest)
{
    const float wider = now.mouthWidth - rest.mouthWidth;
    const float higher = now.mouthHeight - rest.mouthHeight;
    const float stretched = weightOf(wider, stretchedBegins, stretchedFull);
    if (stretched == 0)
        return 0;
    const float drawnUp = weightOf(higher / wider, drawnUpBegins, drawnUpFull);
    const float opened = weightOf(mouth.gap, partedBegins, partedFull)
        * qMax(weightOf(now.lowerLip - rest.lowerLip, droppedBegins, droppedFull),
               weightOf(higher / wider, drawnUpBegins, drawnAtAllFull))
        * (1 - weightOf(rest.upperLids - now.upperLids, lidsDownBegins, lidsDownFull));
    return stretched * (1 - drawnUp) * (1 - opened) * (1 - weightOf(mouth.teeth, bandBegins, bandFull));
}

// How far the chin is raised against a mouth stretched wide and not open, under eyes narrowed a little and upper lids
// come down.
float chinRaisedOf(const EyesShape &now, const MouthShape &mouth, const EyesShape &rest, float lost)
{
    return weightOf(lost, narrowedAtAllBegins, narrowedAtAllFull)
        * weightOf(rest.upperLids - now.upperLids, lidsLoweredBegins, lidsLoweredFull)
        * weightOf(rest.lowerLip - now.lowerLip + rest.corners - now.corners, chinRaisedBegins, chinRaisedFull)
        * (1 - weightOf(mouth.gap, openBegins, openFull))
        * weightOf(now.mouthWidth - rest.mouthWidth, stretchedBegins, stretchedFull);
}

} // namespace

EyesShape EyesShape::of(const Face &face, const MouthShape &mouth)
{
    using namespace FaceVertex;
    const QList<QVector3D> &vertices = face.vertices;
    const auto distance = [&](int from, int to) { return vertices[from].distanceToPoint(vertices[to]); };
    const float eyes = distance(LeftEyeCorner, RightEyeCorner);
    if (eyes <= 0)
        return {};
    const float eyesY = (vertices[leftUpperLid].y() + vertices[leftLowerLid].y() + vertices[rightUpperLid].y()
                         + vertices[rightLowerLid].y())
        / 4;
    const float cornersY = (vertices[LeftEyeCorner].y() + vertices[RightEyeCorner].y() + vertices[leftInnerCorner].y()
                            + vertices[rightInnerCorner].y())
        / 4;
    return {
        .open = (distance(leftUpperLid, leftLowerLid) + distance(rightUpperLid, rightLowerLid)) / 2 / eyes,
        .upperLids = ((vertices[leftUpperLid].y() + vertices[rightUpperLid].y()) / 2 - cornersY) / eyes,
        .brows = ((vertices[leftInnerBrow].y() + vertices[rightInnerBrow].y()) / 2 - eyesY) / eyes,
        .browsApart = distance(leftInnerBrow, rightInnerBrow) / eyes,
        .corners = ((vertices[LeftMouthCorner].y() + vertices[RightMouthCorner].y()) / 2 - vertices[Chin].y()) / eyes,
        .mouthWidth = mouth.width,
        .mouthHeight = (mouth.height[0] + mouth.height[1]) / 2,
        .lowerLip = (vertices[NoseTip].y() - vertices[LowerLip].y()) / eyes,
    };
}

float CryReader::smileKept(const Face &face, const MouthShape &mouth)
{
    const EyesShape now = EyesShape::of(face, mouth);
    const float lost = 1 - now.open / qMax(_rest.open, 0.01f);
    const float shut = weightOf(lost, shutBegins, shutFull);
    const float lidsDown = _rest.upperLids - now.upperLids;
    // Whether the corners rise from the chin as a laugh's do, so that brows lowered are a laugh's.
    const float laughing = weightOf(now.corners - _rest.corners, risenBegins, risenFull);
    const float squeezed
        = qMax(weightOf(lidsDown, squeezedBegins, squeezedFull),
               shut * weightOf(lidsDown, partlySqueezedBegins, partlySqueezedFull)
                   * (1 - laughing * weightOf(_rest.brows - now.brows, wellLoweredBegins, wellLoweredFull)));
    const float halfSqueezed = _calmMouths.size() > 0
        ? weightOf(lost, halfShutBegins, halfShutFull) * weightOf(lidsDown, partlySqueezedBegins, partlySqueezedFull)
            * weightOf(_rest.corners - now.corners, cornersDownBegins, cornersDownFull)
            * weightOf(now.mouthWidth - _rest.mouthWidth, pulledOutBegins, pulledOutFull)
        : 0;
    const float browsUp = qMax(weightOf(now.brows - _rest.brows, raisedBegins, raisedFull),
                               weightOf(_rest.browsApart - now.browsApart, togetherBegins, togetherFull));
    const float browsDown = laughing * weightOf(_rest.brows - now.brows, loweredBegins, loweredFull);
    const float drawnTogether = weightOf(_rest.browsApart - now.browsApart, farTogetherBegins, farTogetherFull);
    const float pressed = weightOf(mouth.gap, apartBegins, apartFull) * (1 - weightOf(mouth.gap, wideBegins, wideFull))
        * (1 - weightOf(mouth.teeth, teethBegins, teethFull));
    const float stretched = _calmMouths.size() > 0 ? weightOf(lost, narrowedBegins, narrowedFull)
            * stretchedOf(now, mouth, _rest) * (1 - weightOf(_rest.brows - now.brows, loweredBegins, loweredFull))
                                                   : 0;
    const float chinRaised = _calmMouths.size() > 0 ? chinRaisedOf(now, mouth, _rest, lost) : 0;
    const float cry = std::max({squeezed, halfSqueezed, shut * qMax(browsUp, pressed) * (1 - browsDown),
                                shut * drawnTogether, stretched, chinRaised});
    // A cry is not one frame: while the eyes stay shut further than a laugh narrows them, the most that the last few
    // frames read holds through a frame that reads it only in part, as camera noise or a turned head makes some frames
    // do. Through a flat, noisy picture a cry's signs come and go from frame to frame, and what they read on average
    // left a laugh's mouth to be read on as many as one frame in six. Eyes that open end it at once, so that a laugh
    // after a cry is seen from its first frame.
    _recentCries[_nextCry] = cry;
    _nextCry = (_nextCry + 1) % _recentCries.size();
    const float held = lost > shutBegins ? std::ranges::max(_recentCries) : 0;
    // Camera noise reads a little of a cry on a frame now and then of a straight face: only a cry held is one.
    _isCrying = std::ranges::all_of(_recentCries, [](float cried) { return cried > 0; });
    return 1 - qMax(cry, held);
}

bool CryReader::areShutting(const Face &face)
{
    const float open = EyesShape::of(face, {}).open;
    const bool areShutting = _lastOpen - open > mostShutPerFrame * _rest.open;
    _lastOpen = open;
    return areShutting;
}

void CryReader::learn(const Face &face, const MouthShape &mouth)
{
    const EyesShape seen = EyesShape::of(face, mouth);
    // `fromCry` is 1 where a cry lowers the measure, -1 where it raises it.
    const auto learn
        = [&](const RecentSamples<EyesShape> &samples, auto measure, float fromCry, float ofAverage = averageSamples) {
              const auto towardsCry = [&](const EyesShape &shape) { return fromCry * measure(shape); };
              measure(_rest) = fromCry * samples.weighed(towardsCry, 1 - share, towardsCry(average), ofAverage);
          };
    if (!_samples.take(seen))
        return;
    // The mouth at the other end, wide, its corners low and its lower lip high, so that only a plain stretch reads as
    // one; and the person's own alone, as mouths at rest differ in width more than a cry stretches one. Not from a
    // frame that reads a cry, however calm the rest of the face: the mouth of a cry held still is wider than at rest,
    // and a quarter of the samples from it would make its stretch the rest.
    if (!_isCrying) {
        _calmMouths.keep(seen);
        learn(
            _calmMouths, [](auto &shape) -> auto & { return shape.mouthWidth; }, 1, 0);
        learn(
            _calmMouths, [](auto &shape) -> auto & { return shape.mouthHeight; }, -1, 0);
        learn(
            _calmMouths, [](auto &shape) -> auto & { return shape.lowerLip; }, -1, 0);
    }
    learn(
        _samples, [](auto &shape) -> auto & { return shape.open; }, 1);
    learn(
        _samples, [](auto &shape) -> auto & { return shape.upperLids; }, 1);
    learn(
        _samples, [](auto &shape) -> auto & { return shape.brows; }, -1);
    learn(
        _samples, [](auto &shape) -> auto & { return shape.browsApart; }, 1);
    learn(
        _samples, [](auto &shape) -> auto & { return shape.corners; }, 1);
}
