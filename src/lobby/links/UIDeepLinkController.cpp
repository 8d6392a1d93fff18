/*
 * Turns the current channel into an invitation link, and a link that opens the app back into a
 * channel id, which it raises on the event bus for others to act on.
 */
#include "lobby/links/UIDeepLinkController.h"

#include "core/events/EventManager.h"
#include "core/net/ChannelHost.h"
#include "platform/engine/Application.h"
#include "platform/providers/DeepLinkService.h"

void UIDeepLinkController::start()
{
    Application::instance()->onLink.addListener(this, &UIDeepLinkController::onDeepLinkActivated);

    // An error is logged ahead of any parameters; a session with neither logs nothing.
    const auto logSession = [](const Json &parameters, const QString &error) {
        if (!error.isEmpty())
            qInfo().noquote() << "[UIDeepLinkController] Error :" << error;
        else if (!parameters.is_null())
            qInfo().noquote() << "[UIDeepLinkController] Deeplink params :" << toText(parameters);
    };
    DeepLinkService::instance()->initSession({this, logSession});
}

QString UIDeepLinkController::getShareLinkChannel()
{
    return "zib://join?c=" + currentChannelId();
}

void UIDeepLinkController::onDeepLinkActivated(const QString &url)
{
    const QString channelId = Parser::getStringFromUrlParametersString(url, "c");
    qInfo().noquote() << "[UIDeepLinkController] channelId c:" << channelId << "url:" << url;
    EventManager::instance()->eventDeepLink.raise(channelId);
}
