/*
 * Turns the command line into a ServerOptions, checking values as it goes, so that a bad one ends
 * the program before the server is set up. Numbers are read by Qt's conversions, which give 0 for
 * text that is no number, and the range checks are laid out to catch that. Options that were not
 * given keep the defaults of the struct or of the parser's table.
 */
#include "server/ServerOptions.h"

#include "platform/base/Program.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// The range check is toUShort's own: "70000", "-1" and "abc" all leave isPort false, while "0"
// passes and means a free port.
quint16 portOf(const QCommandLineParser &parser, const QString &option)
{
    bool isPort = false;
    const quint16 port = parser.value(option).toUShort(&isPort);
    if (!isPort)
        Program::fail(QString("--%1 takes a number from 0 to 65535.").arg(option));
    return port;
}

// The result must not end in a slash, because paths and fragments are put straight behind it.
QString publicUrlOf(const QString &text)
{
    // In strict mode a malformed address becomes an empty URL, which has no scheme and so fails
    // the next check.
    const QUrl url(text, QUrl::StrictMode);
    if (url.scheme() != "https" || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        Program::fail("--public-url takes an address such as https://zib.example.org.");
    return url.toString(QUrl::StripTrailingSlash | QUrl::FullyEncoded).remove(QRegularExpression("/$"));
}

} // namespace

ServerOptions ServerOptions::parse(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Zib's local backend. It listens on loopback and writes DIR/client.json for "
                                     "zib --config. Codes for e-mail and SMS go to DIR/outbox.txt.");
    parser.addOptions({
        {"data", "Keep everything in DIR.", "DIR"},
        {"port", "Serve on port N. 0, the default, takes free ports.", "N", "0"},
        {"public-url",
         "Stand behind a TLS reverse proxy at URL; see docs/HOSTING.md. Writes DIR/friends.json, the settings to hand "
         "to friends.",
         "URL"},
        {"proxy",
         "Believe the client address that the reverse proxy at IP puts in X-Real-IP; see docs/HOSTING.md. Other "
         "clients are known by their own address.",
         "IP"},
        {"budget",
         "Let every account and every source spend N times the usual share of the server; 1 by default. A larger "
         "share lets one of them slow down the others more.",
         "N", "1"},
        {"video-port", "Serve the video signalling on port N.", "N", "0"},
        {"media-address", "Take picture and sound from other machines at this IP address.", "IP"},
        {"no-video", "Start no video server."},
        {"min-app-version", "Ask apps older than VERSION to update.", "VERSION"},
        {"patience",
         "Cut off a client that is silent for N seconds, or sends under 2 KiB a second over N seconds; 20 by default.",
         "N", "20"},
    });
    Program::parse(parser, argc, argv);

    if (parser.value("data").isEmpty())
        Program::fail("--data is missing; see --help.");

    ServerOptions options;
    // Made absolute at once, so the folder stays the same if the working directory changes later.
    options.dataDir = QDir(parser.value("data")).absolutePath();
    options.port = portOf(parser, "port");
    options.minAppVersion = parser.value("min-app-version");
    options.patienceSeconds = parser.value("patience").toInt();
    // The lower bound also refuses text that is no number, which toInt has turned into 0.
    if (options.patienceSeconds < 1 || options.patienceSeconds > 3600)
        Program::fail("--patience takes a number of seconds from 1 to 3600.");
    options.budgetScale = parser.value("budget").toDouble();
    // Written as a negated range so that "nan" is refused too: every comparison with it is false.
    // "-1" and "abc", read as 0, fail at the lower bound.
    if (!(options.budgetScale >= 0.01 && options.budgetScale <= 1000))
        Program::fail("--budget takes a number from 0.01 to 1000.");
    options.hasVideo = !parser.isSet("no-video");
    // Checked even with --no-video, so a bad port ends the program either way.
    options.videoPort = portOf(parser, "video-port");
    if (parser.isSet("public-url"))
        options.publicUrl = publicUrlOf(parser.value("public-url"));
    // setAddress takes only a literal IP address and looks up no host name. Without the option the
    // address stays null.
    if (parser.isSet("proxy") && !options.proxy.setAddress(parser.value("proxy")))
        Program::fail("--proxy takes an IP address.");
    if (parser.isSet("media-address") && !options.mediaAddress.setAddress(parser.value("media-address")))
        Program::fail("--media-address takes an IP address.");
    return options;
}
