#pragma once

#include <QString>

#include <optional>

/// Times a game for analytics.
class GameSession
{
public:
    void begin(const QString &scene);
    /// Reports the game that has begun, if one has, and forgets it.
    void report();

private:
    QString _scene;
    std::optional<qint64> _startTime;
};
