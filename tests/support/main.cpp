#include "support/TestLog.h"
#include "support/Testing.h"
#include "ui/text/Fonts.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    runHeadless();
    TestLog::install();
    const QGuiApplication application(argc, argv);
    Fonts::install();
    return RUN_ALL_TESTS();
}
