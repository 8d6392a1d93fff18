/*
 * Builds the text of two invitations, one with a link to the current channel and one for a
 * contact's phone, and passes each to the phone's own interface for sending.
 */
#include "lobby/links/ShareManager.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "lobby/links/UIDeepLinkController.h"
#include "platform/engine/Application.h"
#include "platform/phone/MessageComposer.h"
#include "platform/phone/ShareSheet.h"
#include "startup/QuilloAuth.h"

ShareManager *ShareManager::instance()
{
    static ShareManager manager;
    return &manager;
}

void ShareManager::shareLink() const
{
    ShareSheet::instance()->share("Come play video chat games with me at: "
                                  + UIDeepLinkController::getShareLinkChannel());
}

void ShareManager::shareViaSMS(const Contact &contact) const
{
    // The name at sign-in stands in while the global user has none.
    const QString username
        = Globals::user.username.isEmpty() ? QuilloAuth::instance()->username() : Globals::user.username;
    const QString body = "Hey! Come join me in Zib to play new multiplayer face filter games! My username is: "
        + username + ". Install at " + Config::deployment().URL_WEBSITE;
    // The outcome is only logged; the player is told nothing here.
    const auto logResult = [](bool isTaken) { qInfo() << "[ShareManager] Share Result =" << isTaken; };
    MessageComposer::instance()->compose(body, contact.phoneNumbers, {Application::instance(), logResult});
}
