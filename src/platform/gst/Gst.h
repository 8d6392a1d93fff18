#pragma once

#include <gst/gst.h>

#include <memory>
#include <type_traits>

/// What the camera, the video channel, the player and the recorder share of GStreamer.
namespace gst {

/// Starts GStreamer. Any thread may call it, any number of times.
void init();
/// Declared first in main(), before anything starts OpenSSL, it lets the threads of GStreamer end once everything else
/// has gone, which must include every pipeline.
struct ThreadsEnd
{
    ThreadsEnd();
    ThreadsEnd(const ThreadsEnd &) = delete;
    ThreadsEnd &operator=(const ThreadsEnd &) = delete;
    ~ThreadsEnd();
};

struct Unref
{
    void operator()(GstBuffer *buffer) const { gst_buffer_unref(buffer); }
    void operator()(GstCaps *caps) const { gst_caps_unref(caps); }
    void operator()(GstSample *sample) const { gst_sample_unref(sample); }
    void operator()(GstMessage *message) const { gst_message_unref(message); }
    void operator()(GstPromise *promise) const { gst_promise_unref(promise); }
    void operator()(GError *error) const { g_error_free(error); }
    void operator()(gchar *text) const { g_free(text); }

    /// Anything else must be a GObject: an element, a pad, a bus...
    template<typename Object>
    void operator()(Object *object) const
    {
        g_object_unref(object);
    }
};

/// Owns what a function marked "transfer full" returns.
template<typename T>
using Ptr = std::unique_ptr<T, Unref>;

/// The value of a property that holds an object.
template<typename T>
Ptr<T> objectProperty(gpointer owner, const char *name)
{
    T *value = nullptr;
    g_object_get(owner, name, &value, nullptr);
    return Ptr<T>(value);
}

} // namespace gst
