/*
 * Runs zib-server as a child process and speaks HTTP/1.1 to it, with a new blocking socket for
 * each request. start() waits for the line that reports readiness, then takes the port from the
 * settings file in the data folder, so that later starts reuse it. The account helpers go through
 * _callOrFail(), which fails the running test when a reply has no data; call() and http() just
 * give back what came.
 */
#include "support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int PatienceMs = 30'000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Buffered bytes are taken first, since waitForReadyRead() waits for new ones and could block
// although data is already there. False on a timeout or a closed connection.
bool waitForMore(QTcpSocket &socket, QByteArray &received)
{
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(PatienceMs))
        return false;
    received += socket.readAll();
    return true;
}

// Reads up to the blank line that ends the head, then as much body as Content-Length announces.
// `hasBody` is false for HEAD, whose answer may announce a length that never follows. An answer
// cut short at either stage comes back empty, with status 0.
ServerProcess::HttpAnswer readAnswer(QTcpSocket &socket, bool hasBody)
{
    QByteArray received;
    while (!received.contains("\r\n\r\n")) {
        if (!waitForMore(socket, received))
            return {};
    }
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    QByteArrayList lines = received.left(headEnd).split('\n');

    ServerProcess::HttpAnswer answer;
    // "HTTP/1.1 200 OK" gives 200; a line without a second word gives 0.
    answer.status = lines.takeFirst().split(' ').value(1).toInt();
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        // trimmed() also removes the "\r" that splitting at "\n" leaves. When a header is
        // repeated, the last one wins.
        answer.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    answer.body = received.mid(headEnd + 4);
    const qsizetype length = hasBody ? answer.headers.value("content-length").toLongLong() : 0;
    while (answer.body.size() < length) {
        if (!waitForMore(socket, answer.body))
            return {};
    }
    return answer;
}

} // namespace

QByteArray ServerProcess::Account::cookie() const
{
    return userId.isEmpty() ? QByteArray() : "userId=" + userId.toUtf8() + ";session=" + session.toUtf8();
}

ServerProcess::ServerProcess(Video video, const QStringList &extraOptions)
    : _options(extraOptions)
{
    if (video == Video::Off)
        _options << "--no-video";
    // Append, because QProcess would otherwise truncate the log at each start and lose what came
    // before a restart.
    _process.setStandardErrorFile(_dir.filePath("server.log"), QIODevice::Append);
    // A test that crashes must not leave its server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    EXPECT_TRUE(start()) << log().toStdString();
}

ServerProcess::~ServerProcess()
{
    stop();
}

// With no event loop running, state() alone would still say "running" after the server has exited.
// waitForFinished(0) makes QProcess notice the exit without waiting.
bool ServerProcess::isRunning()
{
    return _process.state() != QProcess::NotRunning && !_process.waitForFinished(0);
}

bool ServerProcess::start()
{
    _process.start(programPath("zib-server"),
                   QStringList{"--data", dataDir(), "--port", QString::number(_port)} + _options);
    // One deadline spans all the waits, so output that arrives in pieces cannot stretch them past
    // 30 seconds. A server that exits early ends the loop sooner.
    const QDeadlineTimer deadline(PatienceMs);
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    if (!_process.readLine().startsWith("ready"))
        return false;
    // The first start passes port 0 and learns here which port is in use. Later starts pass that
    // number, so addresses a test already holds stay valid over a restart.
    _port = quint16(QUrl(config()["URL_API_TANDOR"].get<QString>()).port());
    return true;
}

// Also false when the server was not running to begin with, so a crash before the call does not
// pass for an orderly end. One that ignores the request for 30 seconds is killed.
bool ServerProcess::stop()
{
    if (!isRunning())
        return false;
    _process.terminate();
    if (!_process.waitForFinished(PatienceMs)) {
        kill();
        return false;
    }
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}

void ServerProcess::kill()
{
    _process.kill();
    _process.waitForFinished(PatienceMs);
}

bool ServerProcess::restart()
{
    kill();
    return start();
}

QString ServerProcess::dataDir() const
{
    return _dir.filePath("data");
}

QString ServerProcess::configPath() const
{
    return dataDir() + "/client.json";
}

Json ServerProcess::config() const
{
    return parseJson(readFile(configPath()));
}

QString ServerProcess::log() const
{
    return QString::fromUtf8(readFile(_dir.filePath("server.log")));
}

QString ServerProcess::lastCode(const QString &address) const
{
    // A line is: time, address, purpose, code.
    QString code;
    // The loop runs on after a match, so the last matching line, the newest, decides. The empty
    // piece after a final newline has no second field, which value(1) turns into an empty string
    // instead of an invalid access.
    for (const QString &line : QString::fromUtf8(readFile(dataDir() + "/outbox.txt")).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.value(1).compare(address, Qt::CaseInsensitive) == 0)
            code = fields.last();
    }
    return code;
}

ServerProcess::Account ServerProcess::createAccount(const QString &username, const QString &name)
{
    Account account;
    account.username = username;
    account.name = name.isEmpty() ? username.left(1).toUpper() + username.mid(1) : name;
    account.email = username + "@example.org";
    account.password = "password-of-" + username;

    const Json user = _callOrFail(
        {}, "user/connect",
        {{"authType", "e"}, {"authId", account.email}, {"authToken", account.password}, {"authAction", "signUp"}});
    account.userId = user.value("userId", QString());
    account.session = user.value("session", QString());
    _callOrFail(account, "user/set", {{"username", account.username}, {"name", account.name}, {"age", "21"}});
    return account;
}

// Works on a copy, so the caller's account keeps its earlier session and both can be used side by
// side.
ServerProcess::Account ServerProcess::signInAgain(const Account &account)
{
    Account again = account;
    const Json user = _callOrFail(
        {}, "user/connect",
        {{"authType", "e"}, {"authId", account.email}, {"authToken", account.password}, {"authAction", "signIn"}});
    again.session = user.value("session", QString());
    return again;
}

// The invitation has to come first, as the second call answers it in the invited user's name.
void ServerProcess::makeFriends(const Account &inviter, const Account &invited)
{
    _callOrFail(inviter, "friend/invite", {{"invitedUserId", invited.userId}});
    _callOrFail(invited, "invite/set", {{"invitingUserId", inviter.userId}, {"isAcceptInvite", true}});
}

void ServerProcess::joinClub(const Account &account, const QString &code)
{
    _callOrFail(account, "channelfilteruser/add", {{"channelFilter", code}});
}

void ServerProcess::setContent(const QString &contentId, const QStringList &lines)
{
    QDir(dataDir()).mkpath("content");
    QFile file(dataDir() + "/content/" + contentId + ".txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n').toUtf8());
}

Json ServerProcess::call(const QString &endpoint, const Json &body)
{
    return call(Account(), endpoint, body);
}

Json ServerProcess::call(const Account &account, const QString &endpoint, const Json &body)
{
    const HttpAnswer answer = http("POST", "/tandor/" + endpoint,
                                   {"Content-Type: application/json", "Cookie: " + account.cookie()}, toUtf8(body));
    return parseJson(answer.body);
}

// A whole address is cut down to its path: host, port and query are dropped, and the request goes
// to this server. To send a query, pass a target that starts with "/", which is used as it stands.
// Content-Length is added here, so callers must not give it.
ServerProcess::HttpAnswer ServerProcess::http(const QByteArray &method, const QString &target,
                                              const QByteArrayList &headers, const QByteArray &body)
{
    const QString path = target.startsWith('/') ? target : QUrl(target).path(QUrl::FullyEncoded);
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const QByteArray &header : headers)
        request += header + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _port);
    if (!socket.waitForConnected(PatienceMs))
        return {};
    socket.write(request);
    return readAnswer(socket, method != "HEAD");
}

Json ServerProcess::_callOrFail(const Account &account, const QString &endpoint, const Json &body)
{
    const Json reply = call(account, endpoint, body);
    if (reply.contains("data"))
        return reply["data"];
    ADD_FAILURE() << endpoint.toStdString() << " failed: " << reply.dump();
    // An empty object rather than null, so that the callers' value() lookups yield their defaults
    // instead of throwing. The failure is not fatal, and the test runs on.
    return Json::object();
}
