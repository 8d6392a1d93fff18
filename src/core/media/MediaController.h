#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Published.h"

#include <QCache>
#include <QImage>

/// Fetches remote pictures, each once: those who ask meanwhile share the download, and later ones get it from memory.
/// A download that got no answer within its deadline is made again for those who waited once the backend is back.
/// RemotePicture is the view that shows them.
class MediaController : public QObject, public Published<MediaController>
{
public:
    /// Calls back at once for a picture it has, later for one it fetches, and never when that fails. Only http and
    /// https addresses load.
    void loadImage(const QString &url, Callback<QImage> onLoaded);

private:
    static constexpr qsizetype cacheBytes = 48 << 20;

    void _onDownloaded(const QString &url, const QImage &picture, const QString &error);
    void _onUnanswered(const QString &url);
    void _askAgain();

    QCache<QString, QImage> _pictures{cacheBytes};
    QHash<QString, QList<Callback<QImage>>> _waiting;
    QHash<QString, QList<Callback<QImage>>> _unanswered;
    bool _isListening = false;
    Component _timer{this};
};
