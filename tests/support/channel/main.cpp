/*
 * Runs one channel member as a program that is steered through its standard input. The options and
 * the deployment file are checked first, then a sound pitch and a source of pictures are set, and
 * only then does the member join. From there the event loop runs it, and each line read prints a
 * report as one line of JSON.
 */
#include "platform/base/Json.h"
#include "platform/base/Program.h"
#include "platform/camera/LinuxCamera.h"
#include "support/channel/BarePeer.h"

#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <iostream>

namespace {

Json report(const BarePeer &peer)
{
    // Starts as an object, so that a member who has met nobody reports {} and not null.
    Json frames = Json::object();
    for (const auto &[uid, member] : peer.members.asKeyValueRange())
        frames[std::to_string(uid)] = member.frameCount;
    return {{"uid", peer.uid}, {"frames", frames}};
}

void filmFile(BarePeer &peer, LinuxCamera &camera, const QString &file)
{
    if (!camera.playFile(file))
        Program::fail(file + " is neither a picture nor a video.");
    camera.open({}, BarePeer::frameSize, VideoChannel::EncoderSettings().frameRate);
    peer.film([&camera, newest = QImage()]() mutable {
        // The camera may have no new picture at a call; the last one is then sent again, and a
        // null image before the first.
        if (const auto picture = camera.takePicture())
            newest = picture->pixels;
        return newest;
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A member of a video channel with no app around it. It answers each line of input "
                                     "with its uid and its frame count per member, and leaves at the input's end.");
    parser.addOption({"config", "The app's deployment settings.", "FILE"});
    parser.addOption({"channel", "The channel to join.", "NAME", "bare"});
    parser.addOption({"tone", "The pitch to send.", "HZ", "440"});
    parser.addOption({"camera", "A picture or video to send, in place of a moving pattern.", "FILE"});
    Program::parse(parser, argc, argv);

    QFile file(parser.value("config"));
    // A file that does not open is parsed as empty text, which fails the check below like a
    // malformed one.
    Json config = parseJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!config.is_object() || !config["URL_VIDEO_CHANNEL"].is_string() || !config["API_VIDEO_CHANNEL"].is_string())
        Program::fail("--config takes a JSON file with URL_VIDEO_CHANNEL and API_VIDEO_CHANNEL.");

    // Qt picks its platform while the application is constructed, so this must come before it; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Declared before the peer and so destroyed after it, as the peer's film callback keeps a
    // reference to it.
    LinuxCamera camera;
    BarePeer peer(QUrl(config["URL_VIDEO_CHANNEL"].get<QString>()), config["API_VIDEO_CHANNEL"].get<QString>());
    // Text that is not a number becomes 0.
    peer.sound->pitch = parser.value("tone").toInt();
    if (parser.isSet("camera"))
        filmFile(peer, camera, parser.value("camera"));
    else
        peer.film([frameNumber = 0]() mutable { return BarePeer::movingPicture(frameNumber++); });
    peer.channel.join(parser.value("channel"));

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&peer] {
        // std::endl flushes, so a reader at the other end of a pipe gets the answer at once.
        if (std::string line; std::getline(std::cin, line))
            std::cout << report(peer) << std::endl;
        else
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
