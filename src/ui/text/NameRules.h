#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the forms say of a username, a name or a picture that they refuse. Sign-up and the profile editor say it alike.
class NameRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The rule of `isUsername`: Latin letters without accents, so "ánn" is refused. A warning has one line.
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString usernameTaken READ usernameTaken CONSTANT)
    // What `Names::withoutHidden` has taken out.
    Q_PROPERTY(QString hiddenCharacters READ hiddenCharacters CONSTANT)
    // What `Names::isFit` still refuses once nothing is hidden: a name that shows nothing.
    Q_PROPERTY(QString unreadableName READ unreadableName CONSTANT)
    // A picture that can't be read, or is cut short.
    Q_PROPERTY(QString unusablePicture READ unusablePicture CONSTANT)

public:
    static QString username() { return tr("Up to 15 of a–z and 0–9, with . or _ between them."); }
    static QString usernameTaken() { return tr("That username is taken."); }
    static QString hiddenCharacters() { return tr("Hidden characters can’t be part of a name."); }
    static QString unreadableName() { return tr("Others must be able to read your name."); }
    static QString unusablePicture() { return tr("We couldn’t use that picture. Try another."); }
};
