#pragma once

#include "platform/engine/Component.h"

/// Copies the face tracker's files into the profile, then loads a scene.
class SceneLoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scene MEMBER scene REQUIRED)

public:
    using Component::Component;

    QString scene;

    /// Copies each file of the list, one to a line, that `to` does not have yet: whole, or not at all.
    static void copyResources(const QString &list, const QString &from, const QString &to);

protected:
    void start() override;
};
