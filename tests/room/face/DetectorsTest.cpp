/*
 * Shows smiles and jaw openings to three detectors at once and collects their reports as letters,
 * in the order in which they arrive. Each check arms the detectors, lets frames pass and takes the
 * letters, which empties the shared string for the next check.
 */
#include "room/face/detectors/Detectors.h"
#include "FaceSceneTest.h"

namespace {

class DetectorsTest : public FaceSceneTest
{
protected:
    void SetUp() override
    {
        start();
        loadGame(R"(FaceText { id: sign; objectName: "sign"; visible: false }
                    LaughDetection { objectName: "jokes"; enabled: true; youLaughedFaceAsset: sign }
                    LaughChallengeLaughDetection { enabled: true }
                    MouthDetection { enabled: true })");
        jokes = find<LaughDetection>("jokes");
        challenge = find<LaughChallengeLaughDetection>();
        mouth = find<MouthDetection>();
        QObject::connect(jokes, &LaughDetection::userLaughed, &owner, [this] { reports += 'J'; });
        QObject::connect(challenge, &LaughDetection::userLaughed, &owner, [this] { reports += 'C'; });
        QObject::connect(mouth, &MouthDetection::userMouthOpened, &owner, [this] { reports += 'M'; });
    }

    /// Arms all three, and gives the initials of those that report in the next frames.
    std::string watch(int count = 3)
    {
        jokes->laughDetectionEnabled = challenge->laughDetectionEnabled = mouth->mouthDetectionEnabled = true;
        frames(count);
        // Takes the letters and leaves an empty string, so no report is counted twice.
        return std::exchange(reports, {});
    }

    LaughDetection *jokes = nullptr;
    LaughChallengeLaughDetection *challenge = nullptr;
    MouthDetection *mouth = nullptr;
    std::string reports;
};

} // namespace

TEST_F(DetectorsTest, EachReportsItsOwnExpressionOncePerArming)
{
    // Lets the opening period pass in which no expression counts.
    advance(1);
    struct Case
    {
        const char *what;
        float left, right, jaw;
        const char *reports;
    };
    // A value equal to its threshold does not report, and a laugh needs both sides. The challenge
    // also takes an open jaw for a laugh, hence C without J. The grin's jaw of 0.57 gives no M, so
    // the mouth's threshold is not below that.
    const Case cases[] = {
        {"a wide neutral mouth", 0.41f, 0.41f, 0, ""},
        {"a grin with the teeth together", 0.96f, 0.96f, 0.57f, "JC"},
        {"one side exactly at the threshold", 1, jokes->laughThreshold(), 0, ""},
        {"one side only", 0, 1, 0, ""},
        {"the jaw exactly at the threshold", 0, 0, mouth->mouthOpenThreshold(), ""},
        {"an open mouth", 0, 0, 1, "CM"},
        {"both", 1, 1, 1, "JCM"},
    };
    for (const Case &each : cases) {
        face.show(each.left, each.right, each.jaw);
        EXPECT_EQ(watch(), each.reports) << each.what;
    }
    // The last expression, with all values at 1, is still set, so the silence comes from the
    // absent face alone.
    face.isPresent = false;
    EXPECT_EQ(watch(), "");
}

TEST_F(DetectorsTest, NothingCountsTooEarlyOrWhileDisarmed)
{
    const auto isSignShown = [&] { return find<QObject>("sign")->property("visible").toBool(); };
    face.smile();
    EXPECT_EQ(watch(22), "");

    // The challenge is still armed from the watch before and reports within the next three frames,
    // which places the end of the opening period just after those 22.
    jokes->laughDetectionEnabled = false;
    frames(3);
    EXPECT_EQ(std::exchange(reports, {}), "C");
    EXPECT_FALSE(isSignShown());

    EXPECT_EQ(watch(), "JC");
    EXPECT_TRUE(isSignShown());
}

TEST_F(DetectorsTest, ASubscriptionEndsOnRequestDuringAGameAndAlwaysWithItsDetector)
{
    advance(1);
    face.show(1, 1, 1);
    // Outside a game the request has no effect, so J still reports; during one it does.
    jokes->removeRecognitionResultListener();
    EXPECT_EQ(watch(), "JCM");

    hub.isPlaying = true;
    jokes->removeRecognitionResultListener();
    EXPECT_EQ(watch(), "CM");

    // The first report closes the game, in the middle of one result.
    hub.isPlaying = false;
    // Connected after the recorder of SetUp, so C is noted before the scene goes. The mouth would
    // be next with the same result and must stay silent. The detector pointers are dead from then
    // on; watch uses them only before its frames.
    QObject::connect(challenge, &LaughDetection::userLaughed, &owner, [this] { scenes.unload("Game"); });
    EXPECT_EQ(watch(), "C");
}
