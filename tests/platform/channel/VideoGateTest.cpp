#include "server/video/VideoGate.h"
#include "party/TcpProxy.h"
#include "platform/base/Patience.h"
#include "server/video/VideoServer.h"
#include "support/Testing.h"
#include "support/channel/BarePeer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

struct StartedVideoServer
{
    StartedVideoServer() { EXPECT_TRUE(janus.start()) << janus.errorString(); }

    QTemporaryDir folder;
    VideoServer janus{{.folder = folder.filePath("video")}};
};

/// A video server whose gate reaches its admin socket through a line the test can cut or hold, with a player who
/// stays at the table and one whose sign-in ends.
struct Table : StartedVideoServer
{
    Table()
    {
        QUrl adminUrl = janus.adminUrl();
        adminUrl.setPort(line.port());
        gate.serve(adminUrl, janus.adminSecret());
        gate.admit("ann", "pass of ann");
        gate.admit("cleo", "pass of cleo");
        EXPECT_TRUE(waitUntil([this] { return gate.isSettled(); }));
        ann.channel.join("party");
        cleo.channel.join("party");
        EXPECT_TRUE(waitUntil([this] { return sees(ann, cleo) && sees(cleo, ann); }));
    }

    [[nodiscard]] static bool sees(const BarePeer &viewer, const BarePeer &member)
    {
        return member.uid != 0 && viewer.members.contains(member.uid);
    }

    TcpProxy line{quint16(janus.adminUrl().port())};
    VideoGate gate;
    BarePeer ann{janus.url(), "pass of ann"};
    BarePeer cleo{janus.url(), "pass of cleo"};
};

} // namespace

// Whatever the line to the video server does while a sign-in ends, the device is out of every room as soon as the
// line is back, it can't come in again, and those still signed in, or signed in meanwhile, stay or get in.
TEST(VideoGateTest, ASignInEndedWhileTheLineIsDownLeavesOnceTheLineIsBack)
{
    const struct
    {
        const char *line;
        std::function<void(Table &)> before, after;
        bool hangs = false;
    } cases[] = {
        {"cut, and known to be",
         [](Table &table) {
             table.line.cut();
             ASSERT_TRUE(waitUntil([&] { return !table.gate.isSettled(); }));
         },
         [](Table &) {}},
        // Before the cut is heard of, what is sent is lost: the pass taken back and the search for the links.
        {"cut", [](Table &table) { table.line.cut(); }, [](Table &) {}},
        {"held, then cut", [](Table &table) { table.line.hold(); }, [](Table &table) { table.line.cut(); }},
        // Never answered, never closed.
        {"held", [](Table &table) { table.line.hold(); }, [](Table &) {}, true},
    };
    for (const auto &[how, before, after, hangs] : cases) {
        Table table;
        before(table);
        table.gate.shut({"cleo"});
        table.gate.admit("newcomer", "pass of newcomer");
        after(table);
        BarePeer newcomer(table.janus.url(), "pass of newcomer");
        newcomer.channel.join("party");
        // Until the video server can be told, nothing can be done about it.
        ASSERT_TRUE(Table::sees(table.ann, table.cleo)) << how;

        QElapsedTimer clock;
        clock.start();
        table.line.restore();
        // A line that hangs is given up after the patience of every connection. The video server's own end of a
        // session whose pass was taken back, with its links not looked for, would come 6 to 8 s after that.
        const double bound = (hangs ? std::chrono::duration<double>(Patience::silent).count() : 0) + 4;
        EXPECT_TRUE(waitUntil([&] { return !Table::sees(table.ann, table.cleo); }, bound)) << how;
        qInfo() << how << ": the ended sign-in left" << clock.elapsed() << "ms after the line was back";
        EXPECT_TRUE(waitUntil([&] { return Table::sees(newcomer, table.ann) && Table::sees(table.ann, newcomer); }))
            << how;
        table.cleo.channel.join("party");
        EXPECT_FALSE(waitUntil([&] { return Table::sees(table.ann, table.cleo); }, 3)) << how;
        EXPECT_TRUE(Table::sees(newcomer, table.ann)) << how;
    }
}
