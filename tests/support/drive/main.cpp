/*
 * Starts the app with a separate album and a sound device made for tests, then lets requests from
 * standard input control it. The handlers kept in the remote refer to the driver, the window and
 * the sound device, so the remote is declared after them and destroyed before them.
 */
#include "app/App.h"
#include "platform/base/Program.h"
#include "platform/channel/WebRtcVideoChannel.h"
#include "platform/engine/Heap.h"
#include "platform/gst/Gst.h"
#include "platform/phone/desktop/FolderAlbum.h"
#include "support/Driver.h"
#include "support/channel/ToneDevice.h"
#include "support/drive/Requests.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Declared first, so it is destroyed after all the other objects here.
    const gst::ThreadsEnd threadsEnd;
    QCommandLineParser parser;
    parser.setApplicationDescription("Zib with a remote control: one JSON request a line in, one answer a line out.");
    parser.addOption({"speed", "How many times faster than real time the clock runs.", "N", "1"});
    const Options options = Options::parse(parser, argc, argv);
    // Text that is not a number gives 0, and the negated test below turns away NaN as well.
    const double speed = parser.value("speed").toDouble();
    if (!(speed > 0 && speed <= 1000))
        Program::fail("--speed takes a number above 0, up to 1000.");

    // Without a display the app draws in memory. QGuiApplication picks its platform when it is
    // constructed, so the variables must be set before that.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    Heap::sharePools();
    Window::chooseRenderLoop();
    const QGuiApplication application(argc, argv);
    App app(options);
    // What a test records stays out of the real album.
    const FolderAlbum album(options.profile + "/Videos");
    // Nor does it listen to the real microphone.
    const auto sound = std::make_shared<ToneDevice>();
    WebRtcVideoChannel videoChannel(sound);
    Window::instance()->resize(Window::canvasSize * 0.6);

    Driver driver(*Window::instance(), &RemoteControl::passFrame);
    RemoteControl remote;
    addPlayerRequests(remote, driver);
    addCameraRequests(remote);
    addClockRequests(remote, driver);
    addRoomRequests(remote, *Window::instance());
    addSoundRequests(remote, *sound);
    return app.run(speed);
}
