#pragma once

#include "platform/engine/Component.h"
#include "platform/phone/PhotoAlbum.h"

/// Pictures come from a file dialog, and each album is a folder under `videosFolder`.
class FolderAlbum : public Component, public PhotoAlbum
{
public:
    explicit FolderAlbum(QString videosFolder);

    void pickImage(double scale, PickCallback onFinished) override;
    void saveVideo(const QString &path, const QString &album, const QString &prefix, SaveCallback onFinished) override;

private:
    QString _videosFolder;
    /// Pictures chosen so far. Only the last one chosen is answered.
    int _picks = 0;
};
