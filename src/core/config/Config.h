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

// Switches of the build. The app never writes them; tests do, to reach what lies behind them.
inline bool IS_ANALYTICS = true;
inline bool IS_DEBUG = false;
inline bool IS_RESIZE_RECTS = false;
inline bool IS_NEW_FACES = false;
inline bool IS_SKIP_PUSH_FRAMES = false; ///< Spares a slow device by sending fewer frames.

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

// The deployment, read from the settings file by ConfigFile.
inline QString URL_API_TANDOR; ///< Base of the REST backend; ends with "tandor/".
inline QString URL_WEBSOCKET_QUILLO; ///< The backend's socket.
inline QString URL_AWS_S3; ///< The storage, with "[bucket]" for the bucket's name.
inline QString URL_VIDEO_CHANNEL; ///< The video server's socket.
inline QString URL_WEBSITE; ///< Where invitations send people to get the app.
inline QString URL_TERMS;
inline QString URL_PRIVACY;
inline QString ACCESS_KEY_AWS_S3_UGC;
inline QString ACCESS_SECRET_AWS_S3_UGC;
inline QString API_VIDEO_CHANNEL;
inline QString API_ANALYTICS;
inline QString FEEDBACK_USERID;
inline QStringList USERIDS_TEAM_ZIB;
inline QString PATH_ADDRESS_BOOK; ///< The file that stands in for a phone's contacts; may be empty.

/// Puts every switch back to its value at start.
void resetSwitches();

} // namespace Config
