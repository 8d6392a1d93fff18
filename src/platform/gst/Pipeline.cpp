/*
 * Builds a pipeline from text and brings its bus messages from the threads that post them to this
 * object's event loop. The sync handler gives a message to _post(), which queues it if its type is
 * wanted, and _deliver() then calls the handler, emits a signal or recalculates the latency.
 * Samples skip the queue: their handler runs on the streaming thread.
 */
#include "platform/gst/Pipeline.h"

#include <QDebug>

#include <gst/app/gstappsink.h>

namespace gst {

namespace {

constexpr int alwaysHandled = GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_LATENCY;

// Parsing gives a lone element as it is; it needs a pipeline around it to have a bus and a clock.
GstElement *asPipeline(GstElement *element)
{
    if (element && GST_IS_PIPELINE(element))
        return element;
    GstElement *pipeline = gst_pipeline_new(nullptr);
    if (element)
        gst_bin_add(GST_BIN(pipeline), element);
    return pipeline;
}

} // namespace

Pipeline::Pipeline(const QString &description, QObject *parent)
    : QObject(parent)
{
    init();
    GError *error = nullptr;
    // With this flag an error gives null, not a half-built bin, and asPipeline() then makes an
    // empty pipeline.
    GstElement *parsed
        = gst_parse_launch_full(qUtf8Printable(description), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
    if (const Ptr<GError> owned{error}) {
        qWarning().noquote() << "[Pipeline]" << error->message;
        _isValid = false;
    }
    // Claims the floating reference, so that the pointer is an owner.
    _pipeline.reset(GST_ELEMENT(gst_object_ref_sink(asPipeline(parsed))));

    const Ptr<GstBus> bus(gst_element_get_bus(get()));
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus *, GstMessage *message, gpointer self) {
            static_cast<Pipeline *>(self)->_post(message);
            // Dropping leaves the message's reference to the handler, and _post() takes it over.
            return GST_BUS_DROP;
        },
        this, nullptr);
}

Pipeline::~Pipeline()
{
    stop();
    const Ptr<GstBus> bus(gst_element_get_bus(get()));
    // Someone else may still hold the bus, which must not call into a destroyed object.
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
}

GstElement *Pipeline::element(const char *name) const
{
    GstElement *found = gst_bin_get_by_name(GST_BIN(get()), name);
    if (found)
        gst_object_unref(found); // The pipeline holds a reference of its own.
    return found;
}

bool Pipeline::_setState(GstState state)
{
    // A change that completes later counts as success.
    return _isValid && gst_element_set_state(get(), state) != GST_STATE_CHANGE_FAILURE;
}

void Pipeline::onSample(const char *sinkName, std::function<void(GstSample *)> handler)
{
    onSample(element(sinkName), std::move(handler));
}

void Pipeline::onSample(GstElement *sink, std::function<void(GstSample *)> handler)
{
    using Handler = decltype(handler);
    if (!sink)
        return;
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink *appSink, gpointer data) {
        if (const Ptr<GstSample> sample{gst_app_sink_pull_sample(appSink)})
            (*static_cast<Handler *>(data))(sample.get());
        return GST_FLOW_OK;
    };
    // The sink owns the handler and deletes it with the callbacks.
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new Handler(std::move(handler)),
                               [](gpointer data) { delete static_cast<Handler *>(data); });
}

void Pipeline::onMessage(int types, std::function<void(GstMessage *)> handler)
{
    // _post() reads the types on other threads without a lock, so they must not change while
    // messages flow.
    _handledTypes = types;
    _messageHandler = std::move(handler);
}

void Pipeline::_post(GstMessage *message)
{
    const std::shared_ptr<GstMessage> owned(message, Unref());
    if (GST_MESSAGE_TYPE(message) & (alwaysHandled | _handledTypes))
        QMetaObject::invokeMethod(
            this, [this, owned] { _deliver(owned.get()); }, Qt::QueuedConnection);
}

// Each branch calls out last, since the receiver may destroy the pipeline.
void Pipeline::_deliver(GstMessage *message)
{
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type & _handledTypes) {
        // A copy, since the handler may destroy the pipeline and _messageHandler with it. Handled
        // types come first, so handling errors here replaces failed().
        const auto handler = _messageHandler;
        handler(message);
    } else if (type == GST_MESSAGE_ERROR) {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        const Ptr<GError> owned(error);
        Q_EMIT failed(QStringLiteral("%1: %2").arg(QString::fromUtf8(GST_MESSAGE_SRC_NAME(message)),
                                                   QString::fromUtf8(error->message)));
    } else if (type == GST_MESSAGE_EOS) {
        Q_EMIT ended();
    } else {
        gst_bin_recalculate_latency(GST_BIN(get()));
    }
}

} // namespace gst
