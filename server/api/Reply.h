#pragma once

#include "platform/base/Json.h"

#include <functional>

/// What an endpoint answers: a success, a failure, or slow work after which it knows.
struct Reply
{
    using Step = std::function<Reply()>;

    QString error;
    Json data = Json::object();
    std::function<void()> onceStored;
    std::function<Step()> slowWork;
    /// Slow work that someone waits for, such as the check of a password, goes ahead of the rest.
    bool isUrgent = false;
    int waitMs = 0;
    Step afterWait;

    static Reply success(Json data = Json::object())
    {
        Reply reply;
        reply.data = std::move(data);
        return reply;
    }

    static Reply failure(const QString &error)
    {
        Reply reply;
        reply.error = error;
        return reply;
    }

    /// Runs `work` on another thread, then `next` with its result on the main one. Other requests pass meanwhile.
    template<typename Work, typename Next>
    static Reply after(Work work, Next next, bool isUrgent = false)
    {
        Reply reply;
        reply.slowWork = [work, next]() -> Step { return [result = work(), next] { return next(result); }; };
        reply.isUrgent = isUrgent;
        return reply;
    }

    /// Goes on with `next` after a pause, in which other requests pass.
    static Reply later(int ms, Step next)
    {
        Reply reply;
        reply.waitMs = ms;
        reply.afterWait = std::move(next);
        return reply;
    }

    /// Tells others of a change, but only once it is stored.
    Reply then(std::function<void()> action) &&
    {
        onceStored = std::move(action);
        return std::move(*this);
    }
};
