/*
 * Parses each raw socket frame and raises it on the bus event for its action. Construction
 * subscribes to `eventActionMessage`, so an instance must exist before frames arrive.
 */
#include "core/events/EventActionManager.h"

#include "core/events/EventManager.h"

#include <QDebug>

EventActionManager::EventActionManager()
{
    EventManager::instance()->eventActionMessage.addListener(this, &EventActionManager::onEventActionMessage);
}

void EventActionManager::onEventActionMessage(const QString &actionMessage)
{
    // Pointers to members of the bus, so a new action needs only an event there and a row here.
    static const QMap<QString, EventManager::DataEvent EventManager::*> eventsByAction = {
        {"block", &EventManager::eventBlock},     {"chat", &EventManager::eventChat},
        {"club", &EventManager::eventClub},       {"game", &EventManager::eventGame},
        {"invite", &EventManager::eventInvite},   {"message", &EventManager::eventMessage},
        {"person", &EventManager::eventPerson},   {"playerState", &EventManager::eventPlayerState},
        {"profile", &EventManager::eventProfile}, {"quit", &EventManager::eventQuitApp},
        {"status", &EventManager::eventStatus},   {"unblock", &EventManager::eventUnblock},
    };

    const EventData eventData(parseJson(actionMessage));
    // Pings raise no event and stay out of the log.
    if (eventData.action == "ping")
        return;
    qInfo().noquote() << "[EventActionManager] onEventActionMessage:" << actionMessage;
    // An action not in the table gives a null member pointer, and the frame is only logged.
    if (const auto event = eventsByAction.value(eventData.action))
        (EventManager::instance()->*event).raise(eventData);
    else
        qInfo().noquote() << "[EventActionManager] uncaught event:" << actionMessage;
}
