/*
 * Handles a program's start and end: arguments are parsed first, a mistake in them leaves through
 * one exit, and signals become an ordinary return from the event loop. A signal handler writes to
 * an eventfd, and a notifier in the event loop answers it, so the application object must exist
 * before quitOnSignals() is called.
 */
#include "platform/base/Program.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/eventfd.h>

void Program::fail(const QString &reason)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qUtf8Printable(reason));
    // _Exit() runs no destructors or exit handlers and need not flush, so all output streams are
    // flushed here.
    std::fflush(nullptr);
    std::_Exit(2);
}

void Program::parse(QCommandLineParser &parser, int argc, char **argv, int maxPositionalArguments)
{
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    parser.addOption(help);
    if (!parser.parse(QStringList(argv, argv + argc)))
        fail(parser.errorText());

    if (parser.isSet(help)) {
        // The usage line takes the program's name from the application object.
        std::optional<QCoreApplication> application;
        if (!QCoreApplication::instance())
            application.emplace(argc, argv);
        // Prints the help and ends the process, so nothing below runs after it.
        parser.showHelp();
    }
    // The first argument too many is named: with a maximum of 0 that is rest[0].
    if (const QStringList rest = parser.positionalArguments(); rest.size() > maxPositionalArguments)
        fail(QString("Unexpected argument '%1'.").arg(rest[maxPositionalArguments]));
}

void Program::quitOnSignals()
{
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto *notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // The eventfd is never read and so stays readable; left enabled, the notifier would fire
        // again and again.
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}
