#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Shows a picture that changes many times a second, cropped to fill the item.
class FrameView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY hasImageChanged)
    /// Rounds the corners, over any background, for one copy of each frame. With 0 the frame is shown as it is.
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    /// How much of the spare height is cut off above, from 0 to 1.
    Q_PROPERTY(qreal topShare MEMBER _topShare NOTIFY lookChanged)
    /// The least share of the picture's height that shows, from 0 to 1. Where filling the item would show less, the
    /// picture is shown narrower than the item, in its middle.
    Q_PROPERTY(qreal minimumShownShare MEMBER _minimumShownShare NOTIFY lookChanged)
    /// The picture is narrower than the item, so something else must fill its sides.
    Q_PROPERTY(bool isNarrower READ isNarrower NOTIFY isNarrowerChanged)
    /// Shows only a blur of the picture: a backdrop for a narrower one.
    Q_PROPERTY(bool blurred MEMBER _blurred NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored MEMBER _mirrored NOTIFY lookChanged)

public:
    explicit FrameView(QQuickItem *parent = nullptr);

    QImage image() const { return _image; }
    bool hasImage() const { return !_image.isNull(); }
    bool isNarrower() const { return _isNarrower; }
    void setImage(const QImage &image);

Q_SIGNALS:
    void imageChanged();
    void hasImageChanged();
    void lookChanged();
    void isNarrowerChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    /// Of the item's width, what the picture covers.
    qreal _widthShare() const;
    void _updateNarrower();

    QImage _image;
    qreal _radius = 0;
    qreal _topShare = 0.5;
    qreal _minimumShownShare = 0;
    bool _isNarrower = false;
    bool _blurred = false;
    bool _mirrored = false;
    int _framesSinceBlur = 0;
};
