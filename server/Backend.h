#pragma once

#include "server/ServerOptions.h"
#include "server/api/SignInThrottle.h"
#include "server/api/UserRecords.h"
#include "server/bucket/Bucket.h"
#include "server/budget/Budget.h"
#include "server/common/Urls.h"
#include "server/live/Presence.h"
#include "server/store/Codes.h"
#include "server/store/ContentLibrary.h"
#include "server/store/Database.h"
#include "server/store/Keys.h"
#include "server/store/Relations.h"
#include "server/store/Sessions.h"
#include "server/video/VideoGate.h"

/// All that an endpoint can work with.
struct Backend
{
    const ServerOptions &options;
    Database &db;
    const Keys keys;
    /// As players reach the server: through the proxy, when there is one.
    const Urls urls;
    /// The content that comes with the program.
    const QDir shippedContent;
    /// What each account and each source may spend.
    Budget &budget;

    Sessions sessions{db};
    Codes codes{db, options.dataDir.filePath("outbox.txt")};
    Relations relations{db};
    VideoGate video{};
    Presence presence{db, relations, video};
    UserRecords users{db, presence, urls};
    Bucket bucket{options.dataDir.filePath("photos"), db, keys};
    ContentLibrary content{{options.dataDir.filePath("content"), shippedContent}, urls};
    SignInThrottle signIns{{}};
    /// A household or a class may sign up together, but no source more than a few at a time, and there are never so
    /// many hashes waiting that a sign-in waits long behind them.
    SignInThrottle newPasswords{{.freeTries = 10, .underwayPerSource = 2, .underway = 16}};
};
