// Exits while the last thread of a GStreamer pool is still ending, as an app may: what OpenSSL kept for that thread
// must not be left behind.

#include "platform/gst/Gst.h"

#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

pthread_key_t slowEnd;

void endSlowly(void * /*value*/)
{
    usleep(10'000);
}

// Like the destructors of the statics that were made before OpenSSL started.
void destroyStatics()
{
    usleep(50'000);
}

void useOpenSsl(gpointer /*task*/, gpointer /*pool*/)
{
    pthread_setspecific(slowEnd, &slowEnd);
    std::array<unsigned char, 16> bytes{};
    RAND_bytes(bytes.data(), int(bytes.size()));
}

} // namespace

int main()
{
    const gst::ThreadsEnd threadsEnd;
    gst::init();
    std::atexit(destroyStatics);
    pthread_key_create(&slowEnd, endSlowly);
    GThreadPool *pool = g_thread_pool_new(useOpenSsl, nullptr, 1, FALSE, nullptr);
    g_thread_pool_push(pool, GINT_TO_POINTER(1), nullptr);
    g_thread_pool_free(pool, FALSE, TRUE);
}
