#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

/// The service that attributes installs to links. The links themselves arrive through Application.
class DeepLinkService : public Published<DeepLinkService>
{
public:
    /// The metadata keys under which the service looks for the player's analytics identity.
    static constexpr auto analyticsDeviceIdKey = "analytics_device_id";
    static constexpr auto analyticsUserIdKey = "analytics_user_id";

    virtual ~DeepLinkService() = default;

    /// `onSession` receives the link's control parameters (null when it has none) and an error text.
    virtual void initSession(Callback<Json, QString> onSession) = 0;
    virtual void setRequestMetadata(const QString &key, const QString &value) = 0;
};
