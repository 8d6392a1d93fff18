#include "app/Services.h"

#include "core/config/Config.h"

Services::Services(const Options &options)
    : store(options.profile)
    , reachability(QUrl(Config::URL_API_TANDOR))
    , secrets(SecretStore::open(options.profile))
    , phone(Config::PATH_ADDRESS_BOOK)
{
}
