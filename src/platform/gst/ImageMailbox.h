#pragma once

#include <QImage>
#include <QObject>

#include <mutex>

namespace gst {

/// Carries pictures from a streaming thread to this object's thread. When that one is busy, only the newest waits.
class ImageMailbox : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void post(QImage image);

Q_SIGNALS:
    void delivered(const QImage &image);

private:
    void _deliver();

    std::mutex _mutex;
    QImage _waiting;
};

} // namespace gst
