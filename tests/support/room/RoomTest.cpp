/*
 * Builds the room scene around a test's own items, brings the player into a channel and plays the
 * part of the others. Another player exists in two places: the fake channel holds their uid and
 * picture, and messages through the socket carry their name and account. Adding one does both,
 * whereas a return does only the first until the player is introduced. enterRoom() loads the scene
 * before it hands over, since that step works on the room inside it.
 */
#include "support/room/RoomTest.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

QImage portrait(const QColor &background)
{
    QImage image(Config::VIDEO_WIDTH, Config::VIDEO_HEIGHT, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#35566a"));
    painter.drawEllipse(QPoint(180, 640), 190, 200);
    painter.setBrush(QColor("#e6b48c"));
    painter.drawEllipse(QPoint(180, 320), 90, 120);
    painter.setBrush(QColor("#3a2418"));
    painter.drawEllipse(QPoint(145, 295), 9, 9);
    painter.drawEllipse(QPoint(215, 295), 9, 9);
    // Angles are in sixteenths of a degree and negative ones run clockwise, so this is the lower
    // half of the ellipse: a smile.
    painter.drawChord(140, 335, 80, 60, 0, -180 * 16);
    return image;
}

} // namespace

RoomTest::RoomTest()
{
    phone.permissions.grantAll();
    channel.ownUid = selfuid.toUInt();
    backend.replyWith("channel/new", [this](const Json &) {
        return Json{{"channelId", ++_newChannels == 1 ? home : home + QString::number(_newChannels)}};
    });
}

QQuickItem *RoomTest::loadRoom(const QString &qml)
{
    // QML takes imports only at the top of a document, so the leading ones are cut off here and
    // the rest goes inside the Item. Without any, the match is empty and the whole text is the
    // rest.
    const QString imports = QRegularExpression(R"(^(\s*import [^\n]*\n)*)").match(qml).captured();
    return load(QString(R"(
        import Zib.Engine
        import Zib.Room
        import Zib.Room.Face
        import Zib.Startup
        %1
        Item {
            SplashScreenController {}
            FacePicture {}
            RoomView { id: roomView; anchors.fill: parent }
            SceneLayer { anchors.fill: parent }
            %2
            RoomSplash { anchors.fill: parent }
        })")
                    .arg(imports, qml.mid(imports.size())));
}

void RoomTest::handOver()
{
    signIn();
    room()->loadSplash();
    room()->loadEngine();
    room()->joinSelfieCam();
}

QQuickItem *RoomTest::enterRoom(const QString &qml)
{
    QQuickItem *scene = loadRoom(qml);
    // Stops the whole run, because handOver() would otherwise use a room that is not there.
    if (!scene)
        qFatal("The test's main scene does not load.");
    handOver();
    EXPECT_TRUE(advanceUntil([] { return !room()->uids().isEmpty(); }, 5));
    // Time for the splash to go. What the join itself sent is dropped after that, so a test finds
    // only its own messages.
    advance(3.5);
    socket.clearSent();
    return scene;
}

void RoomTest::addPlayer(const QString &uid, const QString &name)
{
    channel.addUser(uid.toUInt());
    channel.sendFrame(uid.toUInt(), portrait(colourOf(uid)));
    introduce(uid, name);
}

void RoomTest::comeBack(const QString &uid, const QString &newUid)
{
    // Stored first, so that messages from the new uid already carry the old account. The picture
    // keeps the old colour as well.
    _userIdsOfReturned.insert(newUid, userIdOf(uid));
    channel.addUser(newUid.toUInt());
    channel.sendFrame(newUid.toUInt(), portrait(colourOf(uid)));
}

void RoomTest::introduce(const QString &uid, const QString &name)
{
    receiveFrom(uid, "playerState", {{"state", "userJoined"}, {"fullName", name.isEmpty() ? "Player " + uid : name}});
}

void RoomTest::dropPlayer(const QString &uid)
{
    channel.removeUser(uid.toUInt());
}

void RoomTest::receiveFrom(const QString &uid, const QString &action, Json data)
{
    // These three replace any values of the same name in `data`.
    data.update(
        {{"uid", uid}, {"userId", _userIdsOfReturned.value(uid, userIdOf(uid))}, {"channelId", Globals::channelId}});
    socket.receive(action, data);
}

QString RoomTest::userIdOf(const QString &uid)
{
    return uid == selfuid ? me().userId : "user-" + uid;
}

QColor RoomTest::colourOf(const QString &uid)
{
    // Uids that follow each other lie 67 degrees of hue apart: 1001 gives 107 and 1002 gives 174.
    // As 67 and 360 share no factor, 360 uids in a row all differ.
    return QColor::fromHsv(int(uid.toUInt() % 360 * 67 % 360), 110, 225).toRgb();
}
