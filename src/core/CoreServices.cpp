/*
 * Makes the core managers as one block behind a pointer, which keeps their headers out of
 * CoreServices.h, and starts analytics once they exist.
 */
#include "core/CoreServices.h"

#include "core/auth/AppleSignInManager.h"
#include "core/auth/AuthenticationManager.h"
#include "core/events/EventActionManager.h"
#include "core/media/MediaController.h"
#include "core/net/SocketConnection.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/PushNotification.h"

// Made from top to bottom and destroyed in reverse, so the socket is there before the
// authentication that calls it and goes after it.
struct CoreServices::Managers
{
    EventActionManager eventActions;
    SocketConnection socket;
    AuthenticationManager authentication;
    AppleSignInManager appleSignIn;
    PushNotification pushNotification;
    MediaController media;
};

CoreServices::CoreServices()
    : _managers(std::make_unique<Managers>())
{
    AnalyticsManager::start();
}

// Must stand after the definition of Managers, which unique_ptr needs complete to delete it.
CoreServices::~CoreServices() = default;
