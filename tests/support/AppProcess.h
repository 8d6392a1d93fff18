#pragma once

#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

/// A real app in a process of its own, played through zib-drive. It quits when this object goes.
class AppProcess
{
public:
    /// How long an action waits for its control, in real seconds.
    static constexpr double patience = 30;

    /// Makes an empty profile. The app starts with start().
    AppProcess() = default;
    ~AppProcess();

    /// Starts the app with this profile and further options of zib-drive; again, after it has quit.
    void start(const QStringList &arguments);
    /// Quits as closing the window does, and gives the exit code; -1 for a crash or a hang.
    int quit();
    void kill();
    qint64 pid() const { return _process.processId(); }
    double residentMb() const;

    QString profile() const { return _folder.filePath("profile"); }
    QString log() const;

    /// Sends one request and gives its answer, which is {"ok": false, ...} when the app has gone.
    Json request(const Json &request);
    /// The same, for ASSERT_TRUE.
    testing::AssertionResult perform(const Json &request);
    /// The two halves of request(), for several apps to work at once. `seconds` is how long the request may take.
    void send(const Json &request);
    Json receive(double seconds = 0);

    // Each waits until a player could do it.
    testing::AssertionResult tap(const QString &name);
    testing::AssertionResult type(const QString &name, const QString &text);
    testing::AssertionResult wait(const QString &name, const QString &text = {}, double seconds = patience);
    testing::AssertionResult waitGone(const QString &name, double seconds = patience);

    bool shows(const QString &name);
    QString text(const QString &name);
    QImage grab();
    /// Saves the window as ZIB_SHOTS/name.png, when that variable is set.
    void shot(const QString &name);

private:
    QTemporaryDir _folder;
    QProcess _process;
};
