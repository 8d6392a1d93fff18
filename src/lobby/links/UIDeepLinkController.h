#pragma once

#include "platform/engine/Component.h"

/// Makes invitation links, and passes the channel of those that open the app on to the room.
class UIDeepLinkController : public Component, public Published<UIDeepLinkController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static QString getShareLinkChannel();
    void onDeepLinkActivated(const QString &url);

private:
    void start() override;
};
