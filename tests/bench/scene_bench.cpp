// What the main scene does within one frame or two, timed on the real scene.

#include "bench/Figures.h"
#include "lobby/friends/FriendsManager.h"
#include "support/app/AppTest.h"

#include <QElapsedTimer>

namespace {

struct SceneBench : AppTest
{
    /// Real milliseconds for the step, and for drawing the window after it.
    double timeOf(const std::function<void()> &step)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        window.grabWindow();
        return std::round(double(timer.nsecsElapsed()) / 1e5) / 10;
    }
};

} // namespace

TEST_F(SceneBench, Presence)
{
    QImage photo(200, 200, QImage::Format_RGB32);
    photo.fill(Qt::cyan);
    QList<Json> friends;
    for (int number = 0; number < 500; ++number) {
        friends.append(aFriend(QString("friend%1").arg(number)));
        friends.last()["urlPhoto"] = QString("https://pictures.example.org/%1.png").arg(number);
        backend.servePicture(friends.last()["urlPhoto"], photo);
    }
    setFriends(friends);
    launch();
    advance(5);

    backend.clearRequests();
    double slowest = 0;
    for (const QString userId : {"friend1", "friend10", "friend100"}) {
        slowest = std::max(slowest, timeOf([&] {
                               announce(userId, userId);
                               frames();
                           }));
        EXPECT_TRUE(driver.shows(userId + "/greenDot"));
    }
    EXPECT_TRUE(backend.requests().isEmpty()) << "A picture was fetched again.";
    figures["presenceMs"] = slowest;
}

TEST_F(SceneBench, GameLoad)
{
    launch();
    addPlayer("2");
    double slowest = 0;
    for (const QString &game : Config::GAME_SCENES.keys()) {
        slowest = std::max(slowest, timeOf([&] {
                               say("2", "loadGame", {{"game", game}});
                               EXPECT_TRUE(advanceUntil([this] { return gameScene(); }, 1)) << game;
                           }));
        hub()->closeGame();
        advance(1);
    }
    figures["gameLoadMs"] = slowest;
}

TEST_F(SceneBench, LongFriendsList)
{
    launch();
    for (const int count : {5'000, 20'000}) {
        QList<Json> friends;
        for (int number = 0; number < count; ++number)
            friends.append(aFriend(QString("friend%1").arg(number), number % 3 ? QString() : QString::number(number)));
        setFriends(friends);
        backend.hold("friends/get");
        FriendsManager::instance()->showFriends();
        frames();
        const double ms = timeOf([&] {
            backend.release("friends/get");
            frames();
        });
        EXPECT_EQ(FriendsManager::instance()->friendScrollView->rows->rowCount(), count);
        figures[QString("friendsList%1Ms").arg(count).toStdString()] = ms;
    }
}
