#include "platform/base/Usernames.h"

#include <QRegularExpression>

namespace {

constexpr auto MatchUsernamePattern = "^(?=.{1,15}$)(?![_.])(?!.*[_.]{2})[a-zA-Z0-9._]+(?<![_.])$";

} // namespace

bool isUsername(const QString &username)
{
    static const QRegularExpression pattern(MatchUsernamePattern);
    return pattern.match(username).hasMatch();
}
