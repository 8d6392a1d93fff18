/*
 * Checks which files SceneLoader copies from the app's folder into the profile, with real files in
 * a temporary folder. A test puts its sources there with write() and runs copy(), which lists the
 * whole profile afterwards. A stray or partial file therefore fails the comparison as surely as an
 * absent one.
 */
#include "room/face/loader/SceneLoader.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

class SceneLoaderTest : public testing::Test
{
protected:
    void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(folder.filePath(path)).path());
        QFile file(folder.filePath(path));
        // The bytes must not be empty: writing none gives 0, which counts as a failure here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes));
    }

    /// Copies, and gives every file of the profile with its size.
    QMap<QString, qint64> copy(const QString &list)
    {
        SceneLoader::copyResources(list, folder.filePath("app/models"), folder.filePath("profile/models"));
        const QDir profile(folder.filePath("profile"));
        QMap<QString, qint64> files;
        for (QDirIterator it(profile.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo file = it.nextFileInfo();
            files[profile.relativeFilePath(file.filePath())] = file.size();
        }
        return files;
    }

    QTemporaryDir folder;
};

using Files = QMap<QString, qint64>;

} // namespace

TEST_F(SceneLoaderTest, CopiesWhatIsMissingAndNothingOutsideTheFolder)
{
    for (const char *path : {"app/models/kept", "app/models/deep/new", "app/outside"})
        write(path, "123");
    write("profile/models/kept", "1");

    // The kept file stays at 1 byte although its source has 3, so what exists is not overwritten.
    // Both line endings, the empty line, the absent name and the paths that climb to app/outside
    // add no entry.
    EXPECT_EQ(copy("kept\r\n\r\nabsent\n../outside\ndeep/../../outside\n/kept\ndeep/new\r\n"),
              (Files{{"models/kept", 1}, {"models/deep/new", 3}}));
}

TEST_F(SceneLoaderTest, AnInterruptedCopyLeavesNothingAndIsMadeAgain)
{
    write("app/models/large", QByteArray(100'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    const rlimit tight{50'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error, here after 50,000 of 100,000 bytes.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Files interrupted = copy("large");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(interrupted, Files());
    EXPECT_EQ(copy("large"), (Files{{"models/large", 100'000}}));
}
