/*
 * Serves content lists, upload addresses for profile photos, the oldest app version allowed and
 * the server's clock. The last two need no session.
 */
#include "server/Backend.h"
#include "server/api/Api.h"

#include <QDateTime>

namespace {

constexpr int MaxUploadsUnderWay = 10;

Reply getContent(Backend &backend, const Call &call)
{
    // No value means an unknown id; content that exists but has no items still succeeds with its
    // empty list.
    const std::optional<Json> items = backend.content.items(call.text("contentId"));
    return items ? Reply::success({{"items", *items}}) : Reply::failure("no such content");
}

Reply newContent(Backend &backend, const Call &call)
{
    if (call.text("bucket") != Bucket::Name || call.text("extension") != "jpg")
        return Reply::failure("only profile photos can be uploaded");
    // An app uploads one photo at a time.
    if (backend.db.text("SELECT count(*) FROM uploads WHERE userId = ? AND NOT isStored", {call.userId()}).toInt()
        >= MaxUploadsUnderWay)
        return Reply::failure("too many uploads under way");
    // Reserving comes last, so a refused request leaves no reservation behind. The count covers
    // only uploads not yet stored: with nine under way a tenth is granted, and with ten the next
    // is refused until one is stored.
    return Reply::success({{"url", backend.urls.photo(backend.bucket.reserve(call.userId()))}});
}

Reply getConfig(Backend &backend, const Call &)
{
    return Reply::success({{"appVersion", backend.options.minAppVersion}});
}

Reply getTime(Backend &, const Call &)
{
    return Reply::success({{"timeInMilliSeconds", QDateTime::currentMSecsSinceEpoch()}});
}

} // namespace

void addContentEndpoints(Api &api)
{
    api.forSignedIn("content/get", getContent);
    api.forSignedIn("content/new", newContent);
    api.forAnyone("config/get", getConfig);
    api.forAnyone("time/get", getTime);
}
