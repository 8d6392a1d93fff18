#pragma once

#include "platform/gst/Gst.h"

#include <QObject>
#include <QString>

#include <functional>

namespace gst {

/// A pipeline whose bus speaks through Qt. Destroying it stops it and waits for its threads, so
/// declare it after the members that its callbacks use.
class Pipeline : public QObject
{
    Q_OBJECT

public:
    /// `description` is in gst-launch syntax. Keep outside text out of it: name the element and set its property.
    explicit Pipeline(const QString &description, QObject *parent = nullptr);
    ~Pipeline() override;

    /// Never null. A description that could not be built leaves an empty pipeline that fails to start.
    GstElement *get() const { return _pipeline.get(); }
    bool isValid() const { return _isValid; }

    /// The element with this name, which lives as long as the pipeline, or null.
    GstElement *element(const char *name) const;

    bool play() { return _setState(GST_STATE_PLAYING); }
    bool pause() { return _setState(GST_STATE_PAUSED); }
    /// No callback runs once this has returned.
    void stop() { _setState(GST_STATE_NULL); }

    /// Calls `handler` on a streaming thread with each sample that reaches the appsink of this name.
    void onSample(const char *sinkName, std::function<void(GstSample *)> handler);
    /// The same for an appsink that is not in the pipeline yet.
    static void onSample(GstElement *sink, std::function<void(GstSample *)> handler);

    /// Calls `handler` on this object's thread with the bus messages of these types. Set it before playing.
    void onMessage(int types, std::function<void(GstMessage *)> handler);

Q_SIGNALS:
    /// Both come through the event loop of this object's thread.
    void failed(const QString &reason);
    void ended();

private:
    bool _setState(GstState state);
    void _post(GstMessage *message);
    void _deliver(GstMessage *message);

    Ptr<GstElement> _pipeline;
    bool _isValid = true;
    int _handledTypes = 0;
    std::function<void(GstMessage *)> _messageHandler;
};

} // namespace gst
