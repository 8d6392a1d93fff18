#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/net/NetLog.h"

/// For developers: while a scene holds one, the web client traces its traffic to "webclient.log" in the profile.
class WebClientLog : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void start() override { NetLog::setFile(Application::instance()->persistentDataPath + "/webclient.log"); }
    void onDestroy() override { NetLog::setFile({}); }
};
