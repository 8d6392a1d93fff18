#include "support/PreparedProfile.h"

#include "support/Testing.h"

#include <QSettings>

// Written by hand: making the app's own stores here would publish them in place of the test's.
void prepareProfile(const QString &folder, const ServerProcess::Account &account)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QSettings settings(folder + "/settings.ini", QSettings::IniFormat);
    settings.setValue("userId", account.userId);
    for (const char *flag : {"isAuthenticated", "isTriplePanelShown", "permissionCamera", "permissionMicrophone"})
        settings.setValue(flag, 1);

    QFile session(folder + "/session");
    ASSERT_TRUE(session.open(QIODevice::WriteOnly));
    session.write(account.session.toUtf8());
}
