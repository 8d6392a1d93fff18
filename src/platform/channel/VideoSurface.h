#pragma once

#include <QImage>
#include <QObject>

/// The live picture of one other member of the video channel. It shows every frame that arrives.
class VideoSurface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)

public:
    explicit VideoSurface(quint32 uid, QObject *parent = nullptr);

    quint32 uid() const { return _uid; }
    /// Null until the first frame has arrived.
    const QImage &frame() const { return _frame; }

Q_SIGNALS:
    void frameChanged(const QImage &frame);

private:
    quint32 _uid;
    QImage _frame;
};
