/*
 * Passes a click to the current QuilloLobby according to the button's objectName; other names do
 * nothing, and a missing lobby is logged.
 */
#include "room/devtools/QuilloButtonHandler.h"

#include "room/devtools/QuilloLobby.h"

void QuilloButtonHandler::onButtonClicked(QObject *button)
{
    QuilloLobby *lobby = QuilloLobby::instance();
    if (!lobby)
        qWarning() << "Missing game controller...";
    else if (button->objectName() == "JoinButton")
        lobby->onJoinButtonClicked();
    else if (button->objectName() == "LeaveButton")
        lobby->onLeaveButtonClicked();
}
