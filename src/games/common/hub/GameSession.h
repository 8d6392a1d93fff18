#pragma once

#include <QString>

#include <optional>

/// Times a game for analytics.
class GameSession
{
public:
    void begin(const QString &scene);
    /// Reports the game that has begun, if one has, and forgets it. A game for one is told apart.
    void report(bool wasAlone);

private:
    QString _scene;
    std::optional<qint64> _startTime;
};
