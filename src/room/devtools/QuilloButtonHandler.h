#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Takes the demo's buttons, by their names, to the QuilloLobby, which may come from an earlier scene.
class QuilloButtonHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void onButtonClicked(QObject *button);
};
