/*
 * Turns the command line into an Options value and checks it before anything is built from it.
 * Each option has a default or may stay empty, and a file or folder that can't be used ends the
 * program with a message. An empty config is let through, and main refuses it only after it has
 * tried to hand over a link.
 */
#include "app/Options.h"

#include "core/config/ConfigFile.h"
#include "platform/base/Program.h"

#include <QDir>
#include <QStandardPaths>

Options Options::parse(QCommandLineParser &parser, int argc, char **argv)
{
    // The same folder as the first window of ./run has, so that a link from the desktop finds that window.
    const QString firstProfile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zib/player1";
    // The desktop's menu and its links start the app without options.
    const QString usualConfig = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "zib/client.json");
    // locate() gives an empty string when the file does not exist, so the default for config may
    // itself be empty.
    parser.addOptions({
        {"config", "The deployment settings, as JSON. By default ~/.config/zib/client.json.", "FILE", usualConfig},
        {"profile", "The folder for what the app stores.", "DIR", firstProfile},
        {"camera", "A picture or video to play in place of the camera.", "FILE"},
        {"demo-lobby", "For developers: join a video channel by its name, with no account."},
    });
    parser.addPositionalArgument("LINK", "An invitation to open.", "[LINK]");
    Program::parse(parser, argc, argv, 1);

    // Without a positional argument, value(0) gives an empty string, which stands for no link. The
    // profile is made absolute, so it does not depend on the working directory later.
    Options options{
        .config = parser.value("config"),
        .profile = QDir(parser.value("profile")).absolutePath(),
        .camera = parser.value("camera"),
        .link = parser.positionalArguments().value(0),
        .isDemoLobby = parser.isSet("demo-lobby"),
    };
    if (const QString problem = options.config.isEmpty() ? QString() : ConfigFile::load(options.config);
        !problem.isEmpty())
        Program::fail(problem);
    // Only tests that the file can be read; whether it can be played shows when Services gives it
    // to the camera.
    if (!options.camera.isEmpty() && !QFileInfo(options.camera).isReadable())
        Program::fail(QString("Cannot read the camera file %1.").arg(options.camera));
    // mkpath also succeeds for a folder that is there already, so the write permission needs its
    // own test.
    if (!QDir().mkpath(options.profile) || !QFileInfo(options.profile).isWritable())
        Program::fail(QString("Cannot write to the profile folder %1.").arg(options.profile));
    return options;
}
