#include "platform/engine/KeyValueStore.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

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
    // Read in time that grows with the square of its length, this list would take many minutes: the read gets a
    // bound of its own, far above what a sound one takes, so that such a fault fails here and says so.
    constexpr auto Bound = std::chrono::seconds(30);
    auto list = std::make_shared<QByteArray>("[");
    for (int i = 0; i < 1'000'000; ++i)
        *list += "{},";
    list->back() = ']';
    auto read = std::make_shared<std::promise<Json>>();
    std::future<Json> json = read->get_future();
    // A read that overruns is left to finish on its own; the process ends without waiting for it.
    std::thread([list, read] { read->set_value(parseJson(*list)); }).detach();
    ASSERT_EQ(json.wait_for(Bound), std::future_status::ready)
        << "a list of a million took longer than " << Bound.count() << " s to read";
    const Json whole = json.get();
    ASSERT_TRUE(whole.is_array());
    EXPECT_EQ(whole.size(), 1'000'000u);
    EXPECT_TRUE(whole.back().is_object());
}
