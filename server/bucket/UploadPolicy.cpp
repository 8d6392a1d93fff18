/*
 * Decides whether an upload form carries a policy signed with the server's key and keeps to it.
 * The signature is checked first, then the expiration, then the conditions, so the policy is
 * decoded only after its signature has matched. The first failure gives the error code.
 */
#include "server/bucket/UploadPolicy.h"

#include "server/common/Input.h"
#include "server/common/Secrets.h"
#include "server/store/Keys.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QSet>

namespace {

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

bool isSigned(const FormData &form, const Keys &keys)
{
    // The same four strings, in this order, form the end of the credential and the steps that
    // derive the signing key, so the two can't disagree.
    const QByteArrayList scope = {form["x-amz-date"].left(8), "us-east-2", "s3", "aws4_request"};
    if (form["x-amz-algorithm"] != "AWS4-HMAC-SHA256"
        || form["x-amz-credential"] != keys.uploadKeyId.toUtf8() + '/' + scope.join('/'))
        return false;

    QByteArray key = "AWS4" + keys.uploadSecret.toUtf8();
    for (const QByteArray &step : scope)
        key = hmac(key, step);
    // The signature covers the policy as sent, still in base64, and is compared as lower-case hex.
    return Secrets::areEqual(form["x-amz-signature"], hmac(key, form["policy"]).toHex());
}

QByteArray bytes(const Json &value)
{
    return value.is_string() ? value.get<QString>().toUtf8() : QByteArray();
}

// A condition is {"field": value} or [test, "$field", value]. Every field of the form must be named by one.
bool meetsConditions(const FormData &form, const Json &conditions)
{
    // These three need no condition of their own; any other field that the policy leaves unnamed
    // refuses the form.
    QSet<QByteArray> named = {"policy", "x-amz-signature", "file"};
    for (const Json &condition : conditions) {
        // A condition of any other shape leaves `field` empty and so refuses the form, as does an
        // unknown test such as content-length-range.
        QByteArray test = "eq", field, value;
        if (condition.is_object() && condition.size() == 1) {
            field = QByteArray::fromStdString(condition.begin().key()).toLower();
            value = bytes(condition.front());
        } else if (condition.is_array() && condition.size() == 3) {
            test = bytes(condition[0]);
            // Drops the "$" and matches the lower-case names of the form: "$Key" tests "key".
            field = bytes(condition[1]).mid(1).toLower();
            value = bytes(condition[2]);
        }
        const bool isMet = test == "starts-with" ? form[field].startsWith(value) : test == "eq" && form[field] == value;
        if (field.isEmpty() || !isMet)
            return false;
        named.insert(field);
    }
    return std::all_of(form.keyBegin(), form.keyEnd(), [&](const QByteArray &field) { return named.contains(field); });
}

} // namespace

QByteArray UploadPolicy::check(const FormData &form, const QByteArray &bucket, const Keys &keys)
{
    if (!isSigned(form, keys))
        return "SignatureDoesNotMatch";

    const Json policy = Input::parseObject(QByteArray::fromBase64(form["policy"]));
    const QDateTime expiration = QDateTime::fromString(Input::text(policy, "expiration"), Qt::ISODate);
    if (!expiration.isValid() || expiration < QDateTime::currentDateTimeUtc())
        return "ExpiredToken";

    FormData fields = form;
    // Replaces any bucket the client sent, so the policy's condition is compared with the real
    // one. As a field like the others, it must also be named by the policy.
    fields.insert("bucket", bucket);
    return meetsConditions(fields, Input::member(policy, "conditions")) ? QByteArray() : "AccessDenied";
}
