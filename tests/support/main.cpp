#include "platform/gst/Gst.h"
#include "support/TestLog.h"
#include "support/Testing.h"
#include "ui/text/Fonts.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Tests that run the channel in their own process let GStreamer's threads end before the exit, as the app does.
    const gst::ThreadsEnd threadsEnd;
    testing::InitGoogleMock(&argc, argv);
    runHeadless();
    TestLog::install();
    const QGuiApplication application(argc, argv);
    Fonts::install();
    return RUN_ALL_TESTS();
}
