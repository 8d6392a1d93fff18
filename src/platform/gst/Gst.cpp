#include "platform/gst/Gst.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic_bool isStarted = false;

} // namespace

void gst::init()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        isStarted = true;
    });
}

// A thread holds what the libraries that it called keep for it, such as OpenSSL's error queue and random generators,
// until it ends. GStreamer's threads would otherwise end, or not, while the process exits.
gst::ThreadsEnd::~ThreadsEnd()
{
    if (!isStarted)
        return;
    constexpr int longestWaitMs = 1000;
    constexpr int stepMs = 5;
    gst_task_cleanup_all();
    g_thread_pool_set_max_unused_threads(0);
    g_thread_pool_stop_unused_threads();
    for (int waited = 0; waited < longestWaitMs && g_thread_pool_get_num_unused_threads() > 0; waited += stepMs)
        g_usleep(stepMs * 1000);
}
