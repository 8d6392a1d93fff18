#pragma once

#include <QtGlobal>

/// The largest bodies that the server takes. A proxy in front must be set to the same, as docs/HOSTING.md says.
struct BodyLimits
{
    /// The largest photo that the bucket keeps.
    static constexpr qint64 PhotoBytes = 8 * 1024 * 1024;
    /// The form that carries a photo: the photo, and room for its policy, signature and other fields.
    static constexpr qint64 UploadBytes = PhotoBytes + 1024 * 1024;
    /// Any other body. An address book is the largest by far.
    static constexpr qint64 OtherBytes = 1024 * 1024;
};
