#pragma once

#include "core/records/Contact.h"

/// Words the invitations, and hands them to the share sheet or the message composer.
class ShareManager
{
public:
    static ShareManager *instance();

    void shareLink() const;
    void shareViaSMS(const Contact &contact) const;
};
