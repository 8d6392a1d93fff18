#include "platform/base/Usernames.h"

#include <QRegularExpression>

namespace {

// \z, since $ also matches before a closing line feed.
constexpr auto MatchUsernamePattern = R"(^(?=.{1,15}\z)(?![_.])(?!.*[_.]{2})[a-zA-Z0-9._]+(?<![_.])\z)";

} // namespace

bool isUsername(const QString &username)
{
    static const QRegularExpression pattern(MatchUsernamePattern);
    return pattern.match(username).hasMatch();
}

QString usernameAsSaved(const QString &typed)
{
    return typed.normalized(QString::NormalizationForm_C).toCaseFolded();
}
