#pragma once

/// While one exists, this process loses a share of the UDP packets that it sends, and of those it receives.
struct PacketLoss
{
    explicit PacketLoss(int percent);
    ~PacketLoss();

    static int lostCount();
};
