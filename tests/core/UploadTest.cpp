/*
 * Drives photo uploads against a fake backend and checks both the requests it records and the
 * outcome the caller receives. A send asks "content/new" for an address, posts the bytes as a form
 * to the storage bucket, and saves the address through "user/set" once the storage accepts. The
 * tests replace, hold or release the answer to one of these steps and run frames so that the next
 * can follow. Most then count "user/set" requests, since that is where a wrong photo would reach a
 * profile.
 */
#include "Outcome.h"
#include "core/net/ProfilePhotoUpload.h"
#include "core/net/ReplyError.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

class UploadTest : public CoreTest
{
protected:
    UploadTest()
    {
        signIn();
        backend.reply("content/new", {{"url", "https://photos.test/a/1.jpg"}});
        photo.fill(Qt::red);
    }

    const QString bucket = "https://contentugc.storage.test/";
    QImage photo{8, 8, QImage::Format_RGB32};
};

TEST_F(UploadTest, SignsAsBotocoreDoesEvenOnTheLastSecondOfADay)
{
    // One second later the date would be 20240301. The day appears in the credential and in
    // x-amz-date, so both must come from the same moment.
    Clock::instance()->setEpochMs(QDateTime::fromString("2024-02-29T23:59:59Z", Qt::ISODate).toMSecsSinceEpoch());
    NetworkAPIManager::uploadBytes("contentugc", "/dir/", "1.jpg", "bytes", "image/jpeg", {});

    ASSERT_EQ(backend.count(bucket), 1);
    const QList<FormPart> form = backend.requests(bucket).last().form;
    // ElementsAre compares order as well as content, and S3 ignores form fields that come after
    // the file, so "file" has to stay last. The policy is listed by name alone.
    QStringList fields;
    for (const FormPart &part : form)
        fields << (part.name == "policy" ? part.name : part.name + '=' + part.value);
    // The signature covers the policy, character for character. It is S3SigV4PostAuth.signature() of botocore 1.43.
    EXPECT_THAT(fields,
                testing::ElementsAre(
                    "key=dir/1.jpg", "Content-Type=image/jpeg", "acl=public-read", "success_action_status=201",
                    "x-amz-credential=storage-key/20240229/us-east-2/s3/aws4_request",
                    "x-amz-algorithm=AWS4-HMAC-SHA256", "x-amz-date=20240229T235959Z", "policy",
                    "x-amz-signature=e6905a8c83c22125ff8379591535b90134274d5ee7df32f4c5cd2c4530ae1cc9", "file=bytes"));
    EXPECT_EQ(form.last().fileName, "dir/1.jpg");
}

TEST_F(UploadTest, ARefusalReachesTheCallerAndItsEchoStaysOutOfTheLog)
{
    backend.respond(bucket,
                    {403, "<Error><Code>SignatureDoesNotMatch</Code><StringToSign>ECHO</StringToSign></Error>"});
    Outcome<User> stored;
    ProfilePhotoUpload::send(photo, stored.onSuccess(), stored.onError());
    frames(4);
    EXPECT_EQ(stored.error, "403 SignatureDoesNotMatch");
    // A refused upload must not leave the profile pointing at a photo that was never stored.
    EXPECT_EQ(backend.count("user/set"), 0);
    EXPECT_FALSE(TestLog::text().contains("ECHO"));
}

TEST_F(UploadTest, AnythingButTheStoragesOwnAnswersIsABadAnswerAndSavesNoPhoto)
{
    // Success statuses are not enough: the form asks for 201, so 200 and 204 are bad answers too.
    // A 500 is one even though it carries a Code, while the 403 reaches the caller as its status
    // and Code.
    const std::pair<HttpResponse, QString> answers[] = {
        {{200, "<html>Sign in to this network</html>"}, ReplyError::badAnswer},
        {{204, ""}, ReplyError::badAnswer},
        {{500, "<Error><Code>InternalError</Code></Error>"}, ReplyError::badAnswer},
        {{502, "<h1>Bad gateway</h1>"}, ReplyError::badAnswer},
        {{403, "<Error><Code>AccessDenied</Code></Error>"}, "403 AccessDenied"},
    };
    for (const auto &[answer, error] : answers) {
        SCOPED_TRACE(answer.status);
        backend.respond(bucket, answer);
        Outcome<User> stored;
        ProfilePhotoUpload::send(photo, stored.onSuccess(), stored.onError());
        frames(4);
        EXPECT_EQ(stored.error, error);
        EXPECT_EQ(backend.count("user/set"), 0);
    }
    // An address with no file in it has nowhere to put the photo.
    backend.reply("content/new", {{"url", "https://photos.test/a/"}});
    Outcome<User> stored;
    ProfilePhotoUpload::send(photo, stored.onSuccess(), stored.onError());
    frames(4);
    EXPECT_EQ(stored.error, ReplyError::badAnswer);
    // The count is still five, one for each row of the table, so this last send ended before
    // posting anything to the storage.
    EXPECT_EQ(backend.count(bucket), int(std::size(answers)));
}

TEST_F(UploadTest, APhotoNeverLandsInTheNextUsersProfile)
{
    backend.hold(bucket);
    ProfilePhotoUpload::send(photo, {});
    frames();
    // Only the id differs from the user who began the upload, so the id alone must stop the store.
    User next = AuthenticationManager::user();
    next.userId = "next";
    holdUser(next);
    backend.releaseOne(bucket);
    EXPECT_EQ(backend.count("user/set"), 0);
}

// Two photos picked one after the other: the profile keeps the later, whichever upload ends first, and the earlier
// is told that it was replaced.
TEST_F(UploadTest, TheLaterOfTwoPhotosIsStoredWhicheverUploadEndsFirst)
{
    // The first pass holds both uploads and lets the later one finish first. The second lets the
    // uploads through and holds the earlier photo's "user/set".
    for (const bool isEarlierStoring : {false, true}) {
        SCOPED_TRACE(isEarlierStoring ? "the earlier photo's store waits for its answer" : "its upload ends last");
        backend.clearRequests();
        int reserved = 0;
        // Addresses are numbered in the order asked for, so 1.jpg is the earlier photo and 2.jpg
        // the later.
        backend.replyWith("content/new", [&](const Json &) {
            return Json{{"url", QString("https://photos.test/a/%1.jpg").arg(++reserved)}};
        });
        backend.hold(isEarlierStoring ? "user/set" : bucket);
        Outcome<User> earlier;
        Outcome<User> later;
        ProfilePhotoUpload::send(photo, earlier.onSuccess(), earlier.onError());
        frames(4);
        ProfilePhotoUpload::send(photo, later.onSuccess(), later.onError());
        frames(4);
        if (isEarlierStoring) {
            EXPECT_EQ(backend.count("user/set"), 1) << "a second store could overtake the first";
            backend.release("user/set");
        } else {
            backend.releaseOne(bucket, 1);
            frames(4);
            backend.release(bucket);
        }
        frames(8);

        EXPECT_EQ(backend.lastBody("user/set"), Json({{"urlPhoto", "https://photos.test/a/2.jpg"}}));
        // In the second pass the earlier store had already gone out, so the later one follows it
        // and makes two. In the first, the earlier upload ends after it was replaced and sends
        // none.
        EXPECT_EQ(backend.count("user/set"), isEarlierStoring ? 2 : 1);
        EXPECT_TRUE(later.value);
        EXPECT_EQ(earlier.error, ProfilePhotoUpload::replaced);
    }
}
