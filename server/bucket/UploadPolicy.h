#pragma once

#include "server/bucket/FormData.h"

struct Keys;

/// The POST policy that comes with an upload, signed with Signature Version 4.
namespace UploadPolicy {

/// Empty when the policy is signed with our key, still valid and met by the form. Otherwise the error code.
QByteArray check(const FormData &form, const QByteArray &bucket, const Keys &keys);

} // namespace UploadPolicy
