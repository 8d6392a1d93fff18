#include "app/Services.h"

Services::Services(const Options &options)
    : store(options.profile)
    , reachability(QUrl("http://localhost"))
{
}
