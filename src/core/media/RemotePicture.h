#pragma once

#include "ui/pictures/Avatar.h"

/// Shows the picture at an address: `RemotePicture { url: user.urlPhoto; radius: width / 2 }`.
///
/// It is clear while the picture loads and when that fails. With no address it shows the default profile picture.
/// Whatever was asked for last is what shows, in whichever order the downloads end.
class RemotePicture : public Avatar
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    /// False while it is clear.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit RemotePicture(QQuickItem *parent = nullptr);

    QString url() const { return _url; }
    void setUrl(const QString &url);
    /// Shows a picture from this device, such as a photo that was just picked, until the address changes.
    Q_INVOKABLE void setTexture(const QImage &picture);

    bool isReady() const { return _isReady; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void urlChanged();
    void readyChanged();

private:
    void _setReady(bool isReady);

    QString _url;
    int _request = 0; ///< Counts what was asked for, so that a late download can tell it is stale.
    bool _isReady = true;
};
