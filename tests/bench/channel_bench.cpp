// The video channel without the app, against which the app's own use of the processor is judged.

#include "support/channel/BareCall.h"
#include "support/channel/LocalVideoServer.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const LocalVideoServer server;
    const Json figures = measureBareCall(server.configFile(), QCoreApplication::arguments().mid(1));
    if (figures.is_null()) {
        std::cerr << "The six peers did not all see each other.\n";
        return 1;
    }
    std::cout << figures << '\n';
}
