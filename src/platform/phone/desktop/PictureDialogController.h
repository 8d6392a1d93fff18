#pragma once

#include "platform/engine/Component.h"

#include <QVariantList>

/// The file dialog that stands in for the album picker. It is drawn in the app's own window, so it looks and works the
/// same on every desktop.
class PictureDialogController : public Component, public Published<PictureDialogController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, isOpen, setIsOpen, false)
    ZIB_PROPERTY(QString, folder, setFolder)
    /// The folders, then the pictures, of `folder`: {name, path, thumbnail, isFolder}.
    ZIB_PROPERTY(QVariantList, entries, setEntries)
    /// The path typed last leads nowhere. The dialog stays, so that it can be typed again.
    ZIB_PROPERTY(bool, isPathWrong, setIsPathWrong, false)

public:
    /// `onChosen` gets the file's path, or "" when the player gives up.
    void open(Callback<QString> onChosen);

    /// Enters a folder or chooses a file. A relative path starts from the folder shown, and "~" is the home folder.
    /// A path where there is nothing changes nothing but `isPathWrong`.
    Q_INVOKABLE void go(QString path);
    Q_INVOKABLE void cancel() { _finish({}); }

private:
    void _list(const QString &path);
    void _finish(const QString &path);

    Callback<QString> _onChosen;
};
