#pragma once

#include "platform/base/Json.h"
#include "support/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// Makes Qt draw without a display. To be called before the application object is made; child processes inherit it.
void runHeadless();

/// Runs the event loop until the condition holds. False when it still does not after so many real seconds.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition, double seconds = 30);

/// The path of one of the project's programs.
QString programPath(const QString &name);
/// The path of a file of the repository.
QString sourcePath(const QString &relativePath);

/// Where to save a screenshot called `name`: in the folder that ZIB_SHOTS names. Empty when that is not set.
QString shotPath(const QString &name);

/// `EXPECT_TRUE(ok(driver.tap("onTapSkip")))` says why the tap failed.
testing::AssertionResult ok(const Driver::Result &result);

// How GoogleTest shows these.
void PrintTo(const QString &text, std::ostream *stream);
void PrintTo(const QByteArray &bytes, std::ostream *stream);
std::ostream &operator<<(std::ostream &stream, const QString &text);
