/*
 * Writes a settings file into a temporary folder, lets ConfigFile::load read it and checks the
 * text that it returns: empty on success, otherwise a message that names the key, the file or the
 * wrong shape. What a good load sets is read from Config::deployment(), which is global, so each
 * test reads it right after the load it belongs to.
 */
#include "core/config/ConfigFile.h"

#include "core/config/Config.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace {

QString loadWith(const QTemporaryDir &folder, const Json &changes)
{
    Json settings = {
        {"URL_API_TANDOR", "https://api.example.org/tandor/"},
        {"URL_WEBSOCKET_QUILLO", "ws://127.0.0.1:9/quillo"},
        {"URL_AWS_S3", "https://[bucket].example.org/"},
        {"ACCESS_KEY_AWS_S3_UGC", "key"},
        {"ACCESS_SECRET_AWS_S3_UGC", "secret"},
    };
    // A merge patch replaces the keys it names, removes those given as null, and replaces the
    // whole document if it is no object itself: Json::array() leaves [].
    settings.merge_patch(changes);
    QFile file(folder.filePath("client.json"));
    file.open(QFile::WriteOnly);
    file.write(toUtf8(settings));
    // Closing writes out what is still buffered, before load opens the file by its name.
    file.close();
    return ConfigFile::load(file.fileName());
}

} // namespace

TEST(ConfigFile, FillsConfigAndFindsTheAddressBookBesideIt)
{
    const QTemporaryDir folder;
    EXPECT_EQ(loadWith(folder, {{"USERIDS_TEAM_ZIB", {"a", "b", "c"}}, {"PATH_ADDRESS_BOOK", "book.vcf"}}), "");
    EXPECT_FALSE(Config::deployment().IS_DEBUG);
    EXPECT_EQ(Config::deployment().URL_AWS_S3, "https://[bucket].example.org/");
    EXPECT_EQ(Config::deployment().USERIDS_TEAM_ZIB, QStringList({"a", "b", "c"}));
    EXPECT_EQ(Config::deployment().PATH_ADDRESS_BOOK, folder.filePath("book.vcf"));
}

TEST(ConfigFile, NamesTheSettingThatIsWrong)
{
    const QTemporaryDir folder;
    const std::pair<const char *, Json> cases[] = {
        {"URL_API_TANDOR", "http://api.example.org/tandor/"},
        {"URL_API_TANDOR", "http://127.0.0.1.example.org/tandor/"},
        {"URL_API_TANDOR", "https://api.example.org/tandor"},
        {"URL_WEBSOCKET_QUILLO", "ws://localhost@example.org/quillo"},
        {"URL_VIDEO_CHANNEL", "https://video.example.org/"},
        {"URL_AWS_S3", "https://storage.example.org/"},
        {"ACCESS_KEY_AWS_S3_UGC", nullptr},
        {"FEEDBACK_USERID", 5},
        {"USERIDS_TEAM_ZIB", "a"},
        {"IS_DEBUG", "yes"},
    };
    for (const auto &[key, value] : cases)
        EXPECT_TRUE(loadWith(folder, {{key, value}}).contains(key)) << key << value;
    EXPECT_TRUE(loadWith(folder, Json::array()).contains("not a JSON object"));
    EXPECT_EQ(loadWith(folder, {{"IS_DEBUG", true}}), "");
    EXPECT_TRUE(Config::deployment().IS_DEBUG);
    EXPECT_TRUE(ConfigFile::load(folder.filePath("absent.json")).contains("absent.json"));
}
