/*
 * Turns the settings file into a deployment, checking as it goes. The settings are read into a
 * draft copy of the current deployment, and the first problem found ends the load with a message;
 * the draft is deployed only when there is none, so a bad file leaves the running settings
 * untouched.
 */
#include "core/config/ConfigFile.h"

#include "core/config/Config.h"
#include "core/net/Parser.h"
#include "platform/base/Addresses.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum class Need { Required, Optional };

struct TextSetting
{
    const char *key;
    QString Config::Deployment::*value;
    Need need;
    QString plainScheme = {}; ///< Set for an address: "http" or "ws".
};

// Read in this order, so the first bad entry here is the one reported. Entries without a scheme
// are plain texts and get no address check.
const TextSetting textSettings[] = {
    {"URL_API_TANDOR", &Config::Deployment::URL_API_TANDOR, Need::Required, "http"},
    {"URL_WEBSOCKET_QUILLO", &Config::Deployment::URL_WEBSOCKET_QUILLO, Need::Required, "ws"},
    {"URL_AWS_S3", &Config::Deployment::URL_AWS_S3, Need::Required, "http"},
    {"URL_VIDEO_CHANNEL", &Config::Deployment::URL_VIDEO_CHANNEL, Need::Optional, "ws"},
    {"URL_WEBSITE", &Config::Deployment::URL_WEBSITE, Need::Optional, "http"},
    {"URL_TERMS", &Config::Deployment::URL_TERMS, Need::Optional, "http"},
    {"URL_PRIVACY", &Config::Deployment::URL_PRIVACY, Need::Optional, "http"},
    {"ACCESS_KEY_AWS_S3_UGC", &Config::Deployment::ACCESS_KEY_AWS_S3_UGC, Need::Required},
    {"ACCESS_SECRET_AWS_S3_UGC", &Config::Deployment::ACCESS_SECRET_AWS_S3_UGC, Need::Required},
    {"API_VIDEO_CHANNEL", &Config::Deployment::API_VIDEO_CHANNEL, Need::Optional},
    {"API_VIDEO_CHANNEL_DEMO", &Config::Deployment::API_VIDEO_CHANNEL_DEMO, Need::Optional},
    {"API_ANALYTICS", &Config::Deployment::API_ANALYTICS, Need::Optional},
    {"FEEDBACK_USERID", &Config::Deployment::FEEDBACK_USERID, Need::Optional},
    {"PATH_ADDRESS_BOOK", &Config::Deployment::PATH_ADDRESS_BOOK, Need::Optional},
};

/// Passwords and sessions travel to these addresses, so only loopback may go without TLS.
bool isSafeAddress(QString address, const QString &plainScheme)
{
    // In strict mode square brackets in a host are valid only around an IP address, so the
    // placeholder is swapped for a plain word first. `address` is a copy; the setting keeps its
    // "[bucket]".
    const QUrl url(address.replace("[bucket]", "bucket"), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // For "http", "https" passes with any host and "http" only on loopback; for "ws" the same
    // holds of "wss" and "ws".
    return url.scheme() == plainScheme + 's' || (url.scheme() == plainScheme && isLoopback(url));
}

// Returns what is wrong, without the key, or an empty text. The field is written before it is
// checked, so after a problem the draft must be thrown away.
QString read(const Json &settings, const TextSetting &setting, Config::Deployment &deployment)
{
    const Json value = Parser::getObject(settings, setting.key);
    if (!value.is_null() && !value.is_string())
        return "must be a text";
    QString &text = deployment.*setting.value;
    text = Parser::getString(value);
    // An empty optional setting returns here, before the address check that it would fail.
    if (text.isEmpty())
        return setting.need == Need::Required ? "is missing" : "";
    if (!setting.plainScheme.isEmpty() && !isSafeAddress(text, setting.plainScheme))
        return QString("must begin with %1s:// (or %1:// on loopback) and name a host").arg(setting.plainScheme);
    return {};
}

QString readAll(const Json &settings, Config::Deployment &deployment)
{
    if (!settings.is_object())
        return "not a JSON object";
    for (const TextSetting &setting : textSettings) {
        // The key is put in front here, as in "URL_API_TANDOR is missing".
        if (const QString problem = read(settings, setting, deployment); !problem.isEmpty())
            return QString("%1 %2").arg(setting.key, problem);
    }
    if (!deployment.URL_API_TANDOR.endsWith('/'))
        return "URL_API_TANDOR must end with a slash";
    if (!deployment.URL_AWS_S3.contains("[bucket]"))
        return "URL_AWS_S3 must contain [bucket]";

    // For developers: the frame time and a test button over the lobby, and no analytics.
    const Json debug = Parser::getObject(settings, "IS_DEBUG");
    if (!debug.is_null() && !debug.is_boolean())
        return "IS_DEBUG must be true or false";
    deployment.IS_DEBUG = debug.is_boolean() && debug.get<bool>();

    const Json team = Parser::getObject(settings, "USERIDS_TEAM_ZIB");
    if (!team.is_null() && !(team.is_array() && std::ranges::all_of(team, &Json::is_string)))
        return "USERIDS_TEAM_ZIB must be a list of texts";
    // The draft starts with the ids deployed before, so without this a second load would append to
    // them.
    deployment.USERIDS_TEAM_ZIB.clear();
    for (const Json &userId : team)
        deployment.USERIDS_TEAM_ZIB.append(Parser::getString(userId));
    return {};
}

} // namespace

QString ConfigFile::load(const QString &path)
{
    QFile file(path);
    // The build's switches stay as they are; the file's settings replace all that was there.
    Config::Deployment deployment = Config::deployment();
    const QString problem
        = file.open(QFile::ReadOnly) ? readAll(parseJson(file.readAll()), deployment) : file.errorString();
    if (!problem.isEmpty())
        return QString("%1: %2").arg(path, problem);

    // A relative path counts from the settings file's folder, not the working directory:
    // "contacts.json" named in "/app/settings.json" becomes "/app/contacts.json". An absolute path
    // stays as it is, and an empty one is skipped, since it would turn into the folder itself.
    if (!deployment.PATH_ADDRESS_BOOK.isEmpty())
        deployment.PATH_ADDRESS_BOOK = QFileInfo(path).dir().absoluteFilePath(deployment.PATH_ADDRESS_BOOK);
    Config::deploy(std::move(deployment));
    return {};
}
