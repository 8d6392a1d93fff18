#pragma once

#include "core/net/Delegate.h"

class QImage;

namespace ProfilePhotoUpload {

/// Makes `photo` the signed-in user's: reserves an address, uploads the JPEG and stores the address in the profile.
/// Gives the stored profile. A failure at any step ends it, and the account keeps its earlier photo.
void send(const QImage &photo, Delegate::UserDelegate onSuccess, Delegate::ErrorDelegate onError = {});

} // namespace ProfilePhotoUpload
