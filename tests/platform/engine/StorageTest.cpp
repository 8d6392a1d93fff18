#include "platform/engine/KeyValueStore.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(KeyValueStoreTest, AWriteIsOnDiskAtOnce)
{
    const QTemporaryDir folder, copy;
    const QString awkward = "a,b \"c\"\n@Invalid() 한글";
    KeyValueStore store(folder.path());
    store.setString("text", awkward);
    store.setInt("int", -7);
    store.setInt("deleted", 1);
    store.deleteKey("deleted");

    // QSettings shares what it has read of a file, so read a copy.
    ASSERT_TRUE(QFile::copy(folder.filePath("settings.ini"), copy.filePath("settings.ini")));
    const KeyValueStore reopened(copy.path());
    EXPECT_EQ(reopened.getString("text"), awkward);
    EXPECT_EQ(reopened.getInt("int"), -7);
    EXPECT_FALSE(reopened.hasKey("deleted"));
}

TEST(JsonTest, KeepsOrderAndWidthAndRefusesWhatCouldHurt)
{
    const QString text = R"({"z":9007199254740993,"a":["é",null]})";
    EXPECT_EQ(toText(parseJson(text)), text);
    EXPECT_TRUE(parseJson("{\"a\":").is_null());
    EXPECT_TRUE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')).is_null());
}

TEST(JsonTest, ReadsALongListWhole)
{
    // Read in time that grows with the square of its length, this list would take many minutes.
    QByteArray list = "[";
    for (int i = 0; i < 1'000'000; ++i)
        list += "{},";
    list.back() = ']';
    const Json json = parseJson(list);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json.size(), 1'000'000u);
    EXPECT_TRUE(json.back().is_object());
}
