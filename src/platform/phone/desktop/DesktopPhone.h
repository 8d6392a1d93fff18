#pragma once

#include "platform/phone/MessageComposer.h"
#include "platform/phone/Permissions.h"
#include "platform/phone/ShareSheet.h"
#include "platform/phone/StoryKit.h"
#include "platform/phone/desktop/FolderAlbum.h"
#include "platform/phone/desktop/VCardAddressBook.h"

/// A desktop has no permission prompts: the tap that asks grants, and the key-value store remembers.
class RememberedPermissions : public Permissions
{
public:
    bool isGranted(Permission permission) const override;
    void request(Permission permission) override;
};

/// Copies the text and says so.
class ClipboardShareSheet : public ShareSheet
{
public:
    void share(const QString &text) override;
};

/// Opens an "sms:" address. Where no program takes it, the message is shared instead.
class SmsLinkComposer : public MessageComposer
{
public:
    void compose(const QString &body, const QStringList &recipients, Callback<bool> onFinished) override;
};

class NoStoryKit : public StoryKit
{
public:
    bool isAvailable() const override { return false; }
    void shareVideo(const QString &) override {}
};

/// What stands in for each phone service on a desktop.
struct DesktopPhone
{
    explicit DesktopPhone(const QString &addressBookFile);

    RememberedPermissions permissions;
    FolderAlbum album;
    VCardAddressBook addressBook;
    ClipboardShareSheet shareSheet;
    SmsLinkComposer composer;
    NoStoryKit stories;
};
