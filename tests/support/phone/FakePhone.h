/*
 * Replaces the phone's services with records that a test can read and answers that it can set
 * beforehand. A call notes its arguments and then answers from the fields. The photo album and the
 * address book answer through after(), while the message composer calls back before it returns. No
 * real dialog, file or contact is touched.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/phone/AddressBook.h"
#include "platform/phone/Haptics.h"
#include "platform/phone/MessageComposer.h"
#include "platform/phone/Permissions.h"
#include "platform/phone/PhotoAlbum.h"
#include "platform/phone/ShareSheet.h"
#include "platform/phone/StoryKit.h"

#include <set>

// Each fake records what it was asked, and answers as its fields say.

struct FakePermissions : Permissions
{
    // What isGranted() looks at. A permission that is in here stays granted even if it is also in
    // `refused`, which only stops request() from adding it.
    std::set<Permission> granted;
    /// The player says no to these.
    std::set<Permission> refused;
    QList<Permission> requests;

    void grantAll()
    {
        granted = {Permission::Camera, Permission::Microphone, Permission::Contacts, Permission::Storage};
    }

    bool isGranted(Permission permission) const override { return granted.contains(permission); }
    void request(Permission permission) override
    {
        // Noted before the answer is known, so refused and repeated requests are counted too.
        requests += permission;
        if (!refused.contains(permission))
            granted.insert(permission);
    }
};

struct FakePhotoAlbum : Component, PhotoAlbum
{
    struct Video
    {
        QString path, album, prefix;
    };

    PickResult pickResult = PickResult::Cancelled;
    QImage picture;
    QList<double> pickScales;
    bool canSave = true;
    QList<Video> saved;

    // Holds for every later pick, not just the next one, until the fields are changed again.
    void willPick(const QImage &image)
    {
        pickResult = PickResult::Selected;
        picture = image;
    }

    void pickImage(double scale, PickCallback onFinished) override
    {
        pickScales += scale;
        // The result and the picture are read when the callback runs, so a change made after
        // pickImage() still counts. Anything but Selected comes with a null image.
        after(0,
              [this, onFinished] { onFinished(pickResult, pickResult == PickResult::Selected ? picture : QImage()); });
    }

    void saveVideo(const QString &path, const QString &album, const QString &prefix, SaveCallback onFinished) override
    {
        if (canSave)
            saved += {path, album, prefix};
        // Unlike a pick, the outcome is fixed at the time of the call: setting `canSave`
        // afterwards does not change it. The text is the reason when saving fails, and such a
        // video is not in `saved`.
        after(0, [isSaved = canSave, onFinished] { onFinished(isSaved, isSaved ? "saved" : "the disk is full"); });
    }
};

struct FakeAddressBook : Component, AddressBook
{
    Status access = Status::Authorized;
    QList<Entry> entries;
    int reads = 0;

    Status status() const override { return access; }
    void read(ReadCallback onFinished) override
    {
        ++reads;
        // The entries are handed over whatever the access is, so a test of denied access leaves
        // them empty unless it wants both.
        after(0, [this, onFinished] { onFinished(access, entries); });
    }
};

struct FakeMessageComposer : MessageComposer
{
    struct Message
    {
        QString body;
        QStringList recipients;
    };

    QList<Message> messages;

    void compose(const QString &body, const QStringList &recipients, Callback<bool> onFinished) override
    {
        messages += {body, recipients};
        // The caller gets its answer while compose() is still running, and it is always a success.
        onFinished(true);
    }
};

struct FakeShareSheet : ShareSheet
{
    QStringList texts;

    void share(const QString &text) override { texts += text; }
};

struct FakeStoryKit : StoryKit
{
    bool available = false;
    QStringList videos;

    // Only reports the field. shareVideo() records a video even while this is false.
    bool isAvailable() const override { return available; }
    void shareVideo(const QString &path) override { videos += path; }
};

struct FakeHaptics : Haptics
{
    QList<Strength> taps;

    void pulse(Strength strength) override { taps += strength; }
};

/// All of them, as one member of a fixture.
struct FakePhone
{
    FakePermissions permissions;
    FakePhotoAlbum album;
    FakeAddressBook addressBook;
    FakeMessageComposer composer;
    FakeShareSheet shareSheet;
    FakeStoryKit stories;
    FakeHaptics haptics;
};
