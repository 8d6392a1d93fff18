#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// The build's constants and the settings of the deployment.
namespace Config {

inline const QString VERSION_APP = QStringLiteral("0.0.2");

// Video and pictures. Bitrates are in kbit/s.
inline constexpr int VIDEO_WIDTH = 360;
inline constexpr int VIDEO_HEIGHT = 640;
inline constexpr int VIDEO_MIN_BITRATE = 750;
inline constexpr int VIDEO_MAX_BITRATE = 1500;
inline constexpr float PROFILE_IMAGE_SCALE_FACTOR = 0.5F;
inline constexpr int SKIP_FRAMES_UI = 8;
inline constexpr int SKIP_FRAMES_DEVICE = 0;

/// How long typing must rest before it is checked, in milliseconds.
inline constexpr qint64 INTERVAL_INPUT_CHANGE = 350;

// Time-outs and intervals, in seconds.
inline constexpr float TIMEOUT_JOIN_CHANNEL = 5;
inline constexpr float DELAY_REJOIN_CHANNEL = 3;
inline constexpr qint64 TIMEOUT_READY = 11;
inline constexpr qint64 TIMEOUT_GAME_READY = 11;
inline constexpr qint64 TIMEOUT_START_VIDEO = 5;
inline constexpr float DELAY_REFRESH_FRIENDS_LIST = 4;
inline constexpr float INTERVAL_PING = 8;
inline constexpr int AWS_REQUEST_VALID_FOR_SECONDS = 4000;

inline constexpr int NUM_OF_TABLES = 5;
inline constexpr int MAXIMUM_NUM_OF_PLAYERS = 6;

// The game catalogue.
extern const QMap<QString, QString> GAME_SCENES; ///< Game id to scene name.
extern const QMap<QString, QString> GAME_NAMES; ///< Game id to title.
extern const QMap<QString, QStringList> GAME_LIST; ///< Club code, or "default", to the game ids it offers.

// What each game asks "content/get" for.
inline const QString BAD_JOKES_DEFAULT = QStringLiteral("jokes");
inline const QString DRAW_DEFAULT = QStringLiteral("draw");
inline const QString VORENTA_WHISPER_CHALLENGE_DEFAULT = QStringLiteral("vorentawhisper");
inline const QString LAUGH_CHALLENGE_DEFAULT = QStringLiteral("laugh");
inline const QString NSFW_GIBBERISH_DEFAULT = QStringLiteral("gibberish");
inline const QString REGULAR_GIBBERISH_DEFAULT = QStringLiteral("regularGibberish");
inline const QString WHISPER_CHALLENGE_DEFAULT = QStringLiteral("whisper");

/// What is fixed once the app has started: the deployment, which ConfigFile reads from the settings file, and the
/// switches of the build. The settings are named as their keys in the file.
struct Deployment
{
    // Switches of the build. The app never changes them; tests do, to reach what lies behind them.
    bool IS_ANALYTICS = true;
    bool IS_DEBUG = false; ///< Also read from the file.
    bool IS_RESIZE_RECTS = false;
    bool IS_NEW_FACES = false;
    bool IS_SKIP_PUSH_FRAMES = false; ///< Spares a slow device by sending fewer frames.

    QString URL_API_TANDOR; ///< Base of the REST backend; ends with "tandor/".
    QString URL_WEBSOCKET_QUILLO; ///< The backend's socket.
    QString URL_AWS_S3; ///< The storage, with "[bucket]" for the bucket's name.
    QString URL_VIDEO_CHANNEL; ///< The video server's socket.
    QString URL_WEBSITE; ///< Where invitations send people to get the app.
    QString URL_TERMS;
    QString URL_PRIVACY;
    QString ACCESS_KEY_AWS_S3_UGC;
    QString ACCESS_SECRET_AWS_S3_UGC;
    QString API_VIDEO_CHANNEL; ///< Only for a video server that the backend does not run.
    QString
        API_VIDEO_CHANNEL_DEMO; ///< What lets the demo lobby, which has no sign-in, into the backend's video server.
    QString API_ANALYTICS;
    QString FEEDBACK_USERID;
    QStringList USERIDS_TEAM_ZIB;
    QString PATH_ADDRESS_BOOK; ///< The file that stands in for a phone's contacts; may be empty.
};

/// Read-only, so that nothing that runs can change what the app was started with.
const Deployment &deployment();
/// Replaces the whole deployment: at start, from the settings file, or in a test before the app under test starts.
void deploy(Deployment deployment);

} // namespace Config
