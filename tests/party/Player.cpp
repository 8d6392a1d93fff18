/*
 * Makes the account and profile of a test player, launches the app on them and drives it by JSON
 * requests. The player's number picks one row of a table, and from it come the name, the wall
 * colour and the colours of the face; the tone follows from the number itself. The camera gets its
 * picture as the path of an SVG, drawn afresh into the player's own profile. What is set on the
 * config path counts from the next launch, since it goes to the app as an argument.
 */
#include "party/Player.h"

#include "platform/engine/Window.h"
#include "support/PreparedProfile.h"
#include "support/face/DrawnFaces.h"

#include <QFile>
#include <QSettings>

namespace {

struct Look
{
    const char *name;
    const char *background;
    const char *skin;
    const char *shade;
};

// Read with at(), so number 7 or higher throws. No colour in a row may equal one that _drawFace()
// replaces later in its chain, or it would be replaced a second time.
constexpr std::array<Look, 7> looks{{
    {"Ada", "#f2b36b", "#b97a52", "#96603e"},
    {"Ben", "#78c8b4", "#f6d3b8", "#dcae90"},
    {"Cleo", "#eb8ea0", "#e8b48f", "#c98d68"},
    {"Dev", "#7fa8e0", "#c8926a", "#a8744e"},
    {"Emi", "#b9d96b", "#f0c8a4", "#d4a47e"},
    {"Finn", "#b48ce6", "#e8b48f", "#c98d68"},
    {"Gus", "#d9d9d9", "#d8a47c", "#b8825c"},
}};

} // namespace

Player::Player(ServerProcess &server, int number)
    : Player(server, number,
             server.createAccount(QString("%1_plays").arg(looks.at(number).name).toLower(), looks.at(number).name))
{
}

// Tones lie 170 apart, so that a listener can tell who is heard: 400 for player 0, 570 for player
// 1, 1420 for player 6.
Player::Player(ServerProcess &server, int number, const ServerProcess::Account &account)
    : account(account)
    , colour(looks.at(number).background)
    , tone(400 + 170 * number)
    , _number(number)
    , _config(server.configPath())
{
    prepareProfile(profile(), account);
    // No prompt may come up over the video, or over the end of a game.
    QSettings settings(profile() + "/settings.ini", QSettings::IniFormat);
    for (const char *flag : {"ShowLobbyToolTips", "isAskRatings"})
        settings.setValue(flag, 1);
}

// Works on a copy in the profile, so players who share the server's config keep the direct way. A
// second call starts from the first one's copy and just changes the port again.
void Player::reachBackendThrough(quint16 port)
{
    QFile original(_config);
    EXPECT_TRUE(original.open(QFile::ReadOnly));
    Json settings = Json::parse(original.readAll().toStdString());
    for (const char *key : {"URL_API_TANDOR", "URL_WEBSOCKET_QUILLO"}) {
        QUrl url(settings[key].get<QString>());
        url.setPort(port);
        settings[key] = url.toString();
    }
    _config = profile() + "/backend-through-proxy.json";
    QFile copy(_config);
    EXPECT_TRUE(copy.open(QFile::WriteOnly));
    copy.write(QByteArray::fromStdString(settings.dump()));
}

void Player::launch(const QString &link, double speed)
{
    // A new process lays its sheets over the video again, so the view has to be cleared once per
    // launch.
    _isViewClear = false;
    _hasComeByLink = !link.isEmpty();
    QStringList arguments{"--config", _config, "--camera", _drawFace("neutral"), "--speed", QString::number(speed)};
    start(link.isEmpty() ? arguments : arguments << link);
}

testing::AssertionResult Player::waitForPlayers(int count, double seconds)
{
    return perform({{"room", count}, {"seconds", seconds}});
}

testing::AssertionResult Player::clearTheView()
{
    // The flag is set before anything is tapped, so only the first call after a launch does the
    // work.
    if (std::exchange(_isViewClear, true))
        return testing::AssertionSuccess();
    // The friends sheet comes up by itself, under the splash, for one who heads for a channel of their own.
    const testing::AssertionResult result = _hasComeByLink ? testing::AssertionSuccess() : tap("friendsList/close");
    return result ? wait("gamesListButton") : result;
}

testing::AssertionResult Player::showFace(const QString &expression, QPoint shift)
{
    return perform({{"camera", _drawFace(expression, shift)}});
}

QImage Player::look(const QString &name)
{
    // The rectangle is in canvas units, so the grab is scaled to the canvas before it is cut,
    // whatever the window's size. A reply without a rectangle gives the top left pixel, blown up
    // to 100 by 100.
    const auto [x, y, width, height]
        = request({{"wait", name}}).value("rect", Json{0, 0, 1, 1}).get<std::array<int, 4>>();
    const QImage canvas = grab().scaled(Window::canvasSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return canvas.copy(x, y, width, height).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Player::uid()
{
    return request({{"room", true}}).value("selfuid", QString());
}

QString Player::channelId()
{
    return request({{"room", true}}).value("channelId", QString());
}

// The file is named after the expression alone, so a new shift overwrites the last drawing of that
// expression.
QString Player::_drawFace(const QString &expression, QPoint shift) const
{
    QFile drawing(DrawnFaces::path(expression));
    QFile own(QString("%1/%2.svg").arg(profile(), expression));
    EXPECT_TRUE(drawing.open(QFile::ReadOnly) && own.open(QFile::WriteOnly)) << drawing.fileName();

    const Look &look = looks.at(_number);
    // The group opens right after the background, which stays where it is.
    const QString moved = QString(R"svg(#8fb3c9"/><g transform="translate(%1 %2)">)svg").arg(shift.x()).arg(shift.y());
    // The order matters: the first replacement finds the background by its old colour and puts
    // that colour back, so that the second can still recolour it. The clip goes in before the
    // group closes, and so moves with the face.
    own.write(drawing.readAll()
                  .replace(R"(#8fb3c9"/>)", moved.toUtf8())
                  .replace("#8fb3c9", look.background)
                  .replace("#e8b48f", look.skin)
                  .replace("#c98d68", look.shade)
                  .replace("#b97d5a", QColor(look.shade).darker(110).name().toUtf8())
                  .replace("</svg>", R"(<circle cx="335" cy="175" r="20" fill="#ffd84d"/></g></svg>)"));
    return own.fileName();
}
