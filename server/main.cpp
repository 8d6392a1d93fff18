#include "platform/base/Program.h"
#include "server/Backend.h"
#include "server/ClientSettings.h"
#include "server/api/Api.h"
#include "server/budget/Costs.h"
#include "server/common/Secrets.h"
#include "server/http/HttpServer.h"
#include "server/live/Relay.h"
#include "server/video/VideoServer.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// How long a stop waits for the apps to hear of it.
constexpr int StopMs = 2000;

// Only a listed name gives a path, so no name leads out of the folder.
QString artPath(const QString &name)
{
    const QDir art(":/art");
    return art.entryList().contains(name) ? art.filePath(name) : QString();
}

void addRoutes(HttpServer &http, Backend &backend, Api &api, Relay &relay)
{
    using Method = QHttpServerRequest::Method;
    for (const Method method : {Method::Get, Method::Post})
        http.route(method, Urls::ApiPath, {}, std::bind_front(&Api::handle, &api));
    http.routeSocket(
        Urls::SocketPath,
        [&backend](const QByteArray &cookie) {
            const std::optional<Session> session = backend.sessions.find(cookie);
            return session ? session->userId : QString();
        },
        std::bind_front(&Relay::accept, &relay));
    http.route(
        Method::Post, Urls::BucketPath, "upload",
        [&backend](const QString &, const auto &request, const auto &reply) { backend.bucket.upload(request, reply); });
    http.routeFiles(Urls::BucketPath, std::bind_front(&Bucket::pathOf, &backend.bucket));
    http.routeFiles(Urls::ClipsPath, std::bind_front(&ContentLibrary::clipPath, &backend.content));
    http.routeFiles(Urls::ArtPath, artPath);
    http.routeFiles("/", [](const QString &name) { return name.isEmpty() ? artPath("index.html") : QString(); });
}

} // namespace

int main(int argc, char **argv)
{
    const ServerOptions options = ServerOptions::parse(argc, argv);
    const QCoreApplication application(argc, argv);
    Program::quitOnSignals();

    // All that the server writes is for its owner alone.
    umask(S_IRWXG | S_IRWXO);
    // Each client takes three descriptors: its socket, and the pair through which its guard speaks to the server.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const QString dataPath = options.dataDir.path();
    if (!options.dataDir.mkpath("."))
        Program::fail(QString("Can't make the folder %1.").arg(dataPath));
    QLockFile lock(options.dataDir.filePath("lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        Program::fail(QString("%1 is in use by another server, or can't be written.").arg(dataPath));

    Database db;
    Keys keys;
    if (!Secrets::init() || !db.open(options.dataDir.filePath("zib.sqlite"))
        || !db.transaction([&] { keys = Keys::load(db); }))
        Program::fail(QString("Can't open the database in %1.").arg(dataPath));

    Budget budget(Costs::rates(options.budgetScale));
    HttpServer http(budget);
    if (!options.proxy.isNull())
        http.trustProxyAt(options.proxy);
    const quint16 port = http.listenOnLoopback(options.port, options.patienceSeconds);
    if (port == 0)
        Program::fail(QString("Can't listen on port %1.").arg(options.port));
    const QString localOrigin = QString("http://127.0.0.1:%1").arg(port);

    Backend backend{
        .options = options,
        .db = db,
        .keys = keys,
        .urls = {options.publicUrl.isEmpty() ? localOrigin : options.publicUrl},
        .shippedContent = QCoreApplication::applicationDirPath() + "/../share/zib/content",
        .budget = budget,
    };
    Api api(backend);
    Relay relay(backend.sessions, backend.presence, backend.relations, budget);
    addRoutes(http, backend, api, relay);

    VideoServer video({
        .folder = options.dataDir.filePath("video"),
        .port = options.videoPort,
        .mediaAddress = options.mediaAddress,
    });
    if (options.hasVideo && !video.start())
        Program::fail(video.errorString());
    // A new demo key at every start, as client.json is written anew: no copy of an older one lets anybody in.
    const QString demoVideoKey = options.hasVideo ? Secrets::token() : QString();
    if (options.hasVideo) {
        backend.video.serve(video.adminUrl(), video.adminSecret());
        backend.video.admit("the demo lobby", demoVideoKey);
    }
    const QString videoUrl = options.hasVideo ? video.url().toString() : QString();

    if (!ClientSettings::write(backend, localOrigin, videoUrl, demoVideoKey))
        Program::fail(QString("Can't write the settings in %1.").arg(dataPath));

    // Sign-ins that went unused for months end, with their sockets: when they are next met, or at the hourly sweep.
    backend.sessions.onExpired = [&backend](const QStringList &ended) { backend.presence.endSessions(ended); };
    QTimer expiry;
    QObject::connect(&expiry, &QTimer::timeout, [&] {
        QStringList ended;
        if (db.transaction([&] { ended = backend.sessions.expire(); }))
            backend.presence.endSessions(ended);
    });
    expiry.start(60 * 60 * 1000);

    std::printf("ready at %s\n", qUtf8Printable(localOrigin));
    std::fflush(stdout);
    const int status = QCoreApplication::exec();
    // Apps hear that the server goes away, which they can tell from a broken link.
    backend.presence.endAll();
    http.drain(StopMs);
    return status;
}
