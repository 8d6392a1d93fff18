#include "platform/gst/Gst.h"

#include <openssl/crypto.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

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

// OpenSSL frees what it keeps for a thread when the thread ends, but not once its own clean-up at exit has run; and a
// thread of GStreamer's pools may still be ending then, after its pool has let it go. So OpenSSL's clean-up is left to
// the exit of the process, and no thread's random generators are lost on the way.
gst::ThreadsEnd::ThreadsEnd()
{
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

// A thread holds what the libraries that it called keep for it, such as OpenSSL's error queue and random generators,
// until it ends. GStreamer's threads would otherwise end, or not, while the process exits.
gst::ThreadsEnd::~ThreadsEnd()
{
    using namespace std::chrono_literals;
    if (!isStarted)
        return;
    // A pipeline that is still playing would hold the tasks up for ever, and the exit with them.
    std::promise<void> ended;
    const std::future<void> hasEnded = ended.get_future();
    std::thread tasks([ended = std::move(ended)]() mutable {
        gst_task_cleanup_all();
        ended.set_value();
    });
    if (hasEnded.wait_for(1s) != std::future_status::ready) {
        tasks.detach();
        return;
    }
    tasks.join();

    constexpr int longestWaitMs = 1000;
    constexpr int stepMs = 5;
    g_thread_pool_set_max_unused_threads(0);
    g_thread_pool_stop_unused_threads();
    for (int waited = 0; waited < longestWaitMs && g_thread_pool_get_num_unused_threads() > 0; waited += stepMs)
        g_usleep(stepMs * 1000);
}
