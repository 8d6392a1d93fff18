#pragma once

#include <QCommandLineParser>

/// The manners that all of Zib's programs share.
namespace Program {

/// Ends the program as a bad option or settings file does: one line on standard error, and exit code 2.
[[noreturn]] void fail(const QString &reason);

/// Parses the arguments, answers --help, and fails on an unknown option. Needs no application object, so that a
/// mistake is reported even where no window could open.
void parse(QCommandLineParser &parser, int argc, char **argv, int maxPositionalArguments = 0);

/// Makes SIGINT, SIGTERM and SIGHUP leave the event loop, so that the program can say its goodbyes.
void quitOnSignals();

} // namespace Program
