/*
 * Asks a running server for its content lists and files and compares them with what was put in.
 * Content gets there as lines through setContent or as a file written into the data directory. The
 * clip test joins listing and serving, since it requests the very address that content/get handed
 * out.
 */
#include "ServerTest.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

class Content : public ServerTest
{
protected:
    Json items(const QString &contentId) { return get(ann, "content/get", {{"contentId", contentId}})["items"]; }

    const Account ann = server.createAccount("ann");
};

TEST_F(Content, EveryGameHasSomeAndAHostMayReplaceIt)
{
    for (const char *contentId : {"jokes", "draw", "whisper", "vorentawhisper", "gibberish", "regularGibberish"})
        EXPECT_FALSE(items(contentId).empty()) << contentId;

    // Two of these four lines survive: the comment and the empty line go, and the third loses its
    // outer blanks and carriage return but keeps its inner bar and hash.
    server.setContent("jokes", {"# a comment", "", " Either | or #1\r", "사과"});
    EXPECT_EQ(items("jokes"), Json({"Either | or #1", "사과"}));
    // For this game the bar parts question from answer, and a line without a bar or an answer is
    // dropped.
    server.setContent("gibberish", {"only a question | ", "no answer", "hue mend |  human"});
    EXPECT_EQ(items("gibberish"), Json::array({{{"q", "hue mend"}, {"a", "human"}}}));
    EXPECT_TRUE(refuses(ann, "content/get", {{"contentId", "../outbox"}}));
}

TEST_F(Content, AHostsClipIsListedAndServedInRanges)
{
    QByteArray clip(3'000'000, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(clip.data()), clip.size() / 4);
    QDir(server.dataDir()).mkpath("content/laugh");
    QFile file(server.dataDir() + "/content/laugh/100% my cat #1.mp4");
    // The file stays open, so flush is what makes its last bytes visible to the server.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size() && file.flush());

    const QString url = pluck(items("laugh"), "url").filter("my%20cat").value(0);
    const struct
    {
        QByteArray range;
        int status;
        QByteArray contentRange;
        // Both ends of a range count, so 10-19 is ten bytes. An end past the file is cut to its
        // last byte, and a number too large to read voids the header, which gives the whole file.
        QByteArray body;
    } cases[] = {
        {"", 200, "", clip},
        {"bytes=10-19", 206, "bytes 10-19/3000000", clip.mid(10, 10)},
        {"bytes=1000000-", 206, "bytes 1000000-2999999/3000000", clip.mid(1'000'000)},
        {"bytes=-5", 206, "bytes 2999995-2999999/3000000", clip.right(5)},
        {"bytes=2999999-9999999", 206, "bytes 2999999-2999999/3000000", clip.right(1)},
        {"bytes=3000000-", 416, "bytes */3000000", ""},
        {"bytes=0-99999999999999999999999", 200, "", clip},
    };
    for (const auto &row : cases) {
        const auto answer = server.http("GET", url, {"Range: " + row.range});
        EXPECT_EQ(answer.status, row.status) << row.range.constData();
        EXPECT_EQ(answer.headers["content-range"], row.contentRange);
        EXPECT_TRUE(answer.body == row.body) << row.range.constData();
    }
    const auto head = server.http("HEAD", url);
    EXPECT_TRUE(head.headers["content-length"] == "3000000" && head.body.isEmpty());
}

TEST_F(Content, NoPathLeadsOutOfItsFolder)
{
    for (const char *path : {"/clips/../../client.json", "/clips/..%2f..%2fclient.json", "/art/../store/schema.sql",
                             "/bucket/contentugc/%2e%2e/zib.sqlite", "/clips//etc/passwd", "/client.json", "/art/"})
        EXPECT_EQ(server.http("GET", path).status, 404) << path;
}

} // namespace
