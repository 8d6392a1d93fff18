#pragma once

#include "support/AppProcess.h"
#include "support/ServerProcess.h"

#include <QColor>

/// A real app whose user has signed in before and allowed the camera and the microphone. The camera shows a drawn face
/// on a background of the player's own colour, with a yellow clip in the hair on one side.
class Player : public AppProcess
{
public:
    /// Makes the account and the profile. Each number, from 0, has a name, a look and a tone of its own.
    Player(ServerProcess &server, int number);
    /// A second device of another player's account, with the look of player `number`.
    Player(ServerProcess &server, int number, const ServerProcess::Account &account);

    /// From the next launch, the app reaches the backend, but not the video server, through this port.
    void reachBackendThrough(quint16 port);
    /// Starts the app, and returns at once. Without a link it heads for a channel of its own.
    void launch(const QString &link = {}, double speed = 1);
    /// Waits until the player is in a channel of so many, has a picture of each and knows who they are.
    testing::AssertionResult waitForPlayers(int count, double seconds = patience);
    /// Waits out the start-up, and puts away what the lobby lays over the video at first.
    testing::AssertionResult clearTheView();

    /// "neutral", "smile" or "open", moved by so many pixels of the camera's picture.
    testing::AssertionResult showFace(const QString &expression, QPoint shift = {});
    /// What the window shows of an item such as a tile, scaled to 100 by 100.
    QImage look(const QString &name);

    /// The name of the player's tile on every device. It changes with each join.
    QString uid();
    QString channelId();

    const ServerProcess::Account account;
    const QColor colour;
    const int tone; ///< For the driver's "tone" and "heard". The microphone is silent until it is sent.

private:
    QString _drawFace(const QString &expression, QPoint shift = {}) const;

    int _number;
    QString _config;
    bool _isViewClear = false;
    bool _hasComeByLink = false;
};
