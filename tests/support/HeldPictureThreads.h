#pragma once

#include "platform/engine/Pictures.h"
#include "support/Testing.h"

#include <QSemaphore>
#include <QThreadPool>

/// Keeps every picture thread waiting while it lives, so that a test sees what shows before a picture is decoded.
class HeldPictureThreads
{
public:
    HeldPictureThreads()
    {
        for (int thread = 0; thread < _threads.maxThreadCount(); ++thread)
            _threads.start([this] {
                _waiting.release();
                _held.acquire();
            });
        EXPECT_TRUE(waitUntil([this] { return _waiting.available() == _threads.maxThreadCount(); }));
    }
    ~HeldPictureThreads() { release(); }
    HeldPictureThreads(const HeldPictureThreads &) = delete;
    HeldPictureThreads &operator=(const HeldPictureThreads &) = delete;

    /// Lets them go, and waits until they have decoded what was given them meanwhile.
    void release()
    {
        if (std::exchange(_isHeld, false))
            _held.release(_threads.maxThreadCount());
        EXPECT_TRUE(_threads.waitForDone(30000));
    }

private:
    QThreadPool &_threads = pictureThreads();
    QSemaphore _held;
    QSemaphore _waiting;
    bool _isHeld = true;
};
