#pragma once

#include <QString>

class QCommandLineParser;

/// The command line of the app.
struct Options
{
    QString config;
    QString profile;
    QString camera;
    QString link;
    bool isDemoLobby = false;

    /// Adds these options to those that the parser has, and ends the program with one line when they are wrong.
    static Options parse(QCommandLineParser &parser, int argc, char **argv);
};
