#pragma once

#include "core/net/Delegate.h"

class QImage;

namespace ProfilePhotoUpload {

/// Makes `photo` the signed-in user's: reserves an address, uploads the JPEG and stores the address in the profile.
/// Gives the stored profile. A failure at any step ends it, and the account keeps its earlier photo.
///
/// The photo sent last is the one kept, whatever order the uploads end in: an earlier one that has not been stored by
/// then never is, one being stored is answered before the later is stored, and each earlier one ends with `replaced`.
void send(const QImage &photo, Delegate::UserDelegate onSuccess, Delegate::ErrorDelegate onError = {});

/// The error of a photo that a later one replaced.
inline const QString replaced = QStringLiteral("a later photo replaced it");

} // namespace ProfilePhotoUpload
