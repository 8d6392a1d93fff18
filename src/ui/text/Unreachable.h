#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What every page and sheet says when the backend did not answer or answered badly, so that no page words it its
/// own way. A refusal is the page's to word.
class Unreachable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The request is made again by itself once the backend answers.
    Q_PROPERTY(QString triedAgain READ triedAgain CONSTANT)
    // What the tap showed was taken back; the player may tap again.
    Q_PROPERTY(QString takenBack READ takenBack CONSTANT)

public:
    static QString triedAgain() { return tr("Zib can’t be reached. We’ll try again as soon as it can."); }
    static QString takenBack() { return tr("Zib can’t be reached. Try again soon."); }
};
