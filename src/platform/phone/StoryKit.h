#pragma once

#include "platform/engine/Published.h"

#include <QString>

/// Posts a video as a story, through another app that may not be installed.
class StoryKit : public Published<StoryKit>
{
public:
    virtual ~StoryKit() = default;

    virtual bool isAvailable() const = 0;
    virtual void shareVideo(const QString &path) = 0;
};
