#pragma once

#include "platform/engine/Properties.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A focus scope that has the keyboard to itself while it is `modal`: Tab goes round inside it, and afterwards the
/// keyboard returns to where it was.
class ModalScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, modal, setModal, false)

public:
    explicit ModalScope(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _takeKeyboard();
    void _returnKeyboard();
    bool _isInnermostAround(const QQuickItem *item) const;
    void _moveFocus(QQuickItem *from, bool isForward);

    QPointer<QQuickItem> _previous;
};
