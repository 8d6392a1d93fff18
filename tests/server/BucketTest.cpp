#include "TestSocket.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace {

class Bucket : public ServerTest
{
protected:
    struct Upload
    {
        QString key;
        QByteArray bytes = QByteArray("\xff\xd8 a photo\r\n--\r\n\r\n\0\r\n", 21);
        QByteArray secret = {};
        int validSeconds = 4000;
        QString policyBucket = "contentugc";
        QByteArray acl = "public-read";
        QByteArray extraField = {};
        bool isCutShort = false;
    };

    QString reserve(const Account &account)
    {
        return get(account, "content/new", {{"bucket", "contentugc"}, {"extension", "jpg"}})["url"].get<QString>();
    }

    static QString nameOf(const QString &url) { return QUrl(url).fileName(); }

    int post(const Upload &upload)
    {
        const Json config = server.config();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString date = now.toString("yyyyMMdd'T'HHmmss'Z'");
        const QString scope = date.left(8) + "/us-east-2/s3/aws4_request";
        const QString credential = config["ACCESS_KEY_AWS_S3_UGC"].get<QString>() + '/' + scope;
        const QByteArray policy
            = QString(R"({"expiration": "%1", "conditions": [{"bucket": "%2"}, ["starts-with", "$key", ""],
                {"acl": "public-read"}, {"x-amz-credential": "%3"}, {"x-amz-algorithm": "AWS4-HMAC-SHA256"},
                {"x-amz-date": "%4"}]})")
                  .arg(now.addSecs(upload.validSeconds).toString(Qt::ISODate), upload.policyBucket, credential, date)
                  .toUtf8()
                  .toBase64();

        QByteArray signature = "AWS4"
            + (upload.secret.isEmpty() ? config["ACCESS_SECRET_AWS_S3_UGC"].get<QString>().toUtf8() : upload.secret);
        for (const QByteArray &step : scope.toUtf8().split('/') + QByteArrayList{policy})
            signature = QMessageAuthenticationCode::hash(step, signature, QCryptographicHash::Sha256);

        QByteArray body;
        const auto add = [&body](const QByteArray &name, const QByteArray &value) {
            body += "--edge\r\nContent-Disposition: form-data; filename=\"x\"; name=\"" + name + "\"\r\n\r\n" + value
                + "\r\n";
        };
        add("key", upload.key.toUtf8());
        add("acl", upload.acl);
        add("x-amz-credential", credential.toUtf8());
        add("x-amz-algorithm", "AWS4-HMAC-SHA256");
        add("x-amz-date", date.toUtf8());
        add("policy", policy);
        add("x-amz-signature", signature.toHex());
        if (!upload.extraField.isEmpty())
            add(upload.extraField, "value");
        add("file", upload.bytes);
        if (!upload.isCutShort)
            body += "--edge--\r\n";

        const QString url = config["URL_AWS_S3"].get<QString>().replace("[bucket]", "contentugc");
        return server.http("POST", url, {"Content-Type: multipart/form-data; boundary=\"edge\""}, body).status;
    }

    const Account ann = server.createAccount("ann");
};

TEST_F(Bucket, TakesAReservedNameOnceAndKeepsIt)
{
    const QString url = reserve(ann);
    const Upload photo{.key = nameOf(url)};
    EXPECT_EQ(server.http("GET", url).status, 404);
    EXPECT_EQ(post(photo), 201);
    ASSERT_TRUE(server.restart());
    EXPECT_EQ(post({.key = photo.key, .bytes = "another"}), 403);

    const auto answer = server.http("GET", url);
    EXPECT_EQ(answer.body, photo.bytes);
    EXPECT_EQ(answer.headers["content-type"], "image/jpeg");
}

TEST_F(Bucket, RefusesWhatThePolicyOrTheLimitsForbid)
{
    const QString key = nameOf(reserve(ann));
    const std::pair<Upload, int> cases[] = {
        {{.key = "unreserved.jpg"}, 403},
        {{.key = "../client.json"}, 403},
        {{.key = key, .secret = "guess"}, 403},
        {{.key = key, .validSeconds = -5}, 403},
        {{.key = key, .policyBucket = "other"}, 403},
        {{.key = key, .acl = "private"}, 403},
        {{.key = key, .extraField = "x-unsigned"}, 403},
        {{.key = key, .isCutShort = true}, 400},
        {{.key = key, .bytes = QByteArray(8 * 1024 * 1024 + 1, 'x')}, 400},
    };
    for (const auto &row : cases)
        EXPECT_EQ(post(row.first), row.second) << "case " << &row - cases;
    EXPECT_EQ(post({.key = key}), 201) << "a refusal must not use up the name";
    EXPECT_TRUE(refuses(ann, "content/new", {{"bucket", "contentugc"}, {"extension", "html"}}));
}

TEST_F(Bucket, AProfileShowsOnlyAPhotoThatItsOwnerUploaded)
{
    const Account bob = server.createAccount("bob");
    const QString url = reserve(ann);
    EXPECT_TRUE(refuses(ann, "user/set", {{"urlPhoto", url}}));
    ASSERT_EQ(post({.key = nameOf(url)}), 201);

    EXPECT_TRUE(refuses(bob, "user/set", {{"urlPhoto", url}}));
    EXPECT_TRUE(refuses(ann, "user/set", {{"urlPhoto", "http://192.168.0.1/reboot"}}));
    TestSocket bobSocket{server, bob};
    get(ann, "user/set", {{"urlPhoto", url}});
    EXPECT_EQ(userSeenBy(bob, ann)["urlPhoto"], Json(url));
    EXPECT_EQ(bobSocket.take("person").at(0)["urlPhoto"], Json(url)) << "others see the new photo at once";
}

} // namespace
