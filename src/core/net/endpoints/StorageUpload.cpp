// The upload to the storage: one form POST under a policy signed with AWS Signature Version 4.

#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/util/TimeUtil.h"
#include "platform/net/HttpClient.h"

#include <QDateTime>
#include <QDebug>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace {

constexpr auto region = "us-east-2";
/// A photo goes up more slowly than a request; past this, the storage is taken for one that can't be reached.
constexpr double uploadDeadlineSeconds = 15;
constexpr auto service = "s3";
constexpr int Created = 201;

constexpr auto policyPattern = R"({ "expiration": "%1","conditions": [)"
                               R"(  { "bucket": "%2" },)"
                               R"(  [ "starts-with", "$key", "" ],)"
                               R"(  [ "starts-with", "$Content-Type", "" ],)"
                               R"(  { "acl": "public-read" },)"
                               R"(  {"success_action_status": "201" },)"
                               R"(  { "x-amz-credential": "%3" },)"
                               R"(  { "x-amz-algorithm": "AWS4-HMAC-SHA256" },)"
                               R"(  { "x-amz-date": "%4" }]})";

/// The status and the storage's error code. The rest of its answer can quote the policy and the signature, in
/// several encodings.
QString describeRefusal(const HttpResponse &response)
{
    static const QRegularExpression code("<Code>([A-Za-z]{1,48})</Code>");
    return QString("%1 %2")
        .arg(response.status)
        .arg(code.match(QString::fromUtf8(response.body)).captured(1))
        .trimmed();
}

} // namespace

void NetworkAPIManager::uploadBytes(const QString &bucket, const QString &directory, const QString &filename,
                                    const QByteArray &fileBytes, const QString &contentType,
                                    Delegate::BooleanDelegate onSuccess, OnError onError)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(TimeUtil::Current(), Qt::UTC);
    const QString expiration = now.addSecs(Config::AWS_REQUEST_VALID_FOR_SECONDS).toString(Qt::ISODate);
    const QString amzDate = now.toString("yyyyMMdd'T'HHmmss'Z'");
    const QString dateStamp = now.toString("yyyyMMdd");
    const QString credential
        = QStringList{Config::deployment().ACCESS_KEY_AWS_S3_UGC, dateStamp, region, service, "aws4_request"}.join('/');

    const QByteArray policy = QString(policyPattern).arg(expiration, bucket, credential, amzDate).toUtf8().toBase64();
    const QByteArray signingKey
        = getSignatureKey(Config::deployment().ACCESS_SECRET_AWS_S3_UGC, dateStamp, region, service);
    const QString key = directory.mid(directory.startsWith('/') ? 1 : 0) + filename;

    HttpRequest request{"POST", getUrlS3Bucket(bucket)};
    request.form = {
        {"key", key.toUtf8()},
        {"Content-Type", contentType.toUtf8()},
        {"acl", "public-read"},
        {"success_action_status", "201"},
        {"x-amz-credential", credential.toUtf8()},
        {"x-amz-algorithm", "AWS4-HMAC-SHA256"},
        {"x-amz-date", amzDate.toUtf8()},
        {"policy", policy},
        {"x-amz-signature", ToHex(HmacSHA256(policy, signingKey)).toUtf8()},
        {"file", fileBytes, key, contentType},
    };
    request.deadlineSeconds = uploadDeadlineSeconds;
    HttpClient::instance()->send(request, [=](const std::optional<HttpResponse> &response) {
        // The policy has the storage answer 201 for a file it stored; any other success is not its answer.
        if (response && response->status == Created) {
            qInfo().noquote() << "[NetworkAPIManager] uploadBytes: success," << QString::fromUtf8(response->body);
            onSuccess(true);
            return;
        }
        // The storage refuses with a 4xx; a failing storage, or what is not the storage, is no refusal of the file.
        const bool isRefusal = response && response->status >= 400 && response->status < 500;
        const QString error = !response ? ReplyError::noAnswer
            : isRefusal                 ? describeRefusal(*response)
                                        : ReplyError::badAnswer;
        qInfo().noquote() << "[NetworkAPIManager] uploadBytes: error," << error;
        onError(error);
    });
}

QByteArray NetworkAPIManager::getSignatureKey(const QString &key, const QString &dateStamp, const QString &regionName,
                                              const QString &serviceName)
{
    QByteArray signingKey = "AWS4" + key.toUtf8();
    for (const QString &step : {dateStamp, regionName, serviceName, QString("aws4_request")})
        signingKey = HmacSHA256(step, signingKey);
    return signingKey;
}

QByteArray NetworkAPIManager::HmacSHA256(const QString &data, const QByteArray &key)
{
    return QMessageAuthenticationCode::hash(data.toUtf8(), key, QCryptographicHash::Sha256);
}

QString NetworkAPIManager::ToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}
