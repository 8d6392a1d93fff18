#pragma once

#include <QString>

/// The log of the running test. It is printed only when the test fails, or as it comes when ZIB_LOG is set.
/// A warning from QML, or a scene that does not load, fails the test.
namespace TestLog {

void install();

QString text();
void clear();

} // namespace TestLog
