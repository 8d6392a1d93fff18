/*
 * Makes the platform services from the options and the deployment settings, which Options::parse
 * must have loaded before.
 */
#include "app/Services.h"

#include "core/config/Config.h"
#include "platform/base/Program.h"

Services::Services(const Options &options)
    : store(options.profile)
    , reachability(QUrl(Config::deployment().URL_API_TANDOR))
    , secrets(SecretStore::open(options.profile))
    , phone(Config::deployment().PATH_ADDRESS_BOOK)
    , links(options.profile)
{
    // An empty path skips playFile; a given file that it refuses ends the program.
    if (!options.camera.isEmpty() && !camera.playFile(options.camera))
        Program::fail(QString("The camera file %1 is neither a picture nor a video.").arg(options.camera));
}
