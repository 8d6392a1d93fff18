#include "support/Testing.h"

#include <QProcess>

// Only a sanitized build can tell; there, leaks make the exit fail.
TEST(ThreadsEndTest, WhatOpenSslKeptForAThreadThatEndsWithTheProcessIsFreed)
{
    QProcess program;
    program.start(programPath("zib-late-thread"));
    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}
