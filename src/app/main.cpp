/*
 * Parses the options, passes a link on to a running app if one takes it, and otherwise builds the
 * app and runs it.
 */
#include "app/App.h"
#include "platform/base/Program.h"
#include "platform/engine/Heap.h"
#include "platform/gst/Gst.h"
#include "platform/session/LinkInbox.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Declared first, so it is destroyed last, after the App and the QGuiApplication.
    const gst::ThreadsEnd threadsEnd;
    QCommandLineParser parser;
    parser.setApplicationDescription("Group video chat with face-filter party games.");
    const Options options = Options::parse(parser, argc, argv);
    // Comes before the test for a config, so a link can be delivered without one.
    if (!options.link.isEmpty() && LinkInbox::deliver(options.profile, options.link))
        return 0;
    if (options.config.isEmpty())
        Program::fail("--config is missing; see --help.");

    Heap::sharePools();
    Window::chooseRenderLoop();
    const QGuiApplication application(argc, argv);
    // The App is a temporary that ends with this statement, before the QGuiApplication that its
    // window needs.
    return App(options).run();
}
