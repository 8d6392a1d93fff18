/*
 * Replaces phone services with what a desktop offers: permissions are flags in the key-value
 * store, sharing is a copy to the clipboard, and a text message is an "sms:" address handed to the
 * system. When that address can't be opened, compose() passes the body to the published ShareSheet
 * instead. DesktopNotices tells the player which of these happened.
 */
#include "platform/phone/desktop/DesktopPhone.h"

#include "platform/engine/KeyValueStore.h"
#include "platform/phone/desktop/DesktopNotices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString storeKey(Permission permission)
{
    // In the order of Permission, whose value is the index: Contacts is 2 and gives
    // "permissionContacts".
    static const QStringList names{"Camera", "Microphone", "Contacts", "Storage"};
    return "permission" + names[int(permission)];
}

QUrl smsAddress(const QString &body, QStringList recipients)
{
    // Only what can be dialled, so that a contact's number can't add to the address.
    recipients.replaceInStrings(QRegularExpression("[^0-9+]"), {});
    // A recipient such as "n/a" is empty by now and would leave a stray comma in the list.
    recipients.removeAll(QString());
    return QUrl::fromEncoded("sms:" + recipients.join(',').toLatin1() + "?body=" + QUrl::toPercentEncoding(body));
}

} // namespace

bool RememberedPermissions::isGranted(Permission permission) const
{
    return KeyValueStore::instance()->getInt(storeKey(permission)) == 1;
}

void RememberedPermissions::request(Permission permission)
{
    if (!isGranted(permission))
        KeyValueStore::instance()->setInt(storeKey(permission), 1);
}

void ClipboardShareSheet::share(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    DesktopNotices::post(QObject::tr("Copied to the clipboard.\nPaste it to a friend!"));
}

void SmsLinkComposer::compose(const QString &body, const QStringList &recipients, Callback<bool> onFinished)
{
    const bool isOpened = QDesktopServices::openUrl(smsAddress(body, recipients));
    if (isOpened)
        DesktopNotices::post(QObject::tr("Opening your messaging app…"));
    else
        ShareSheet::instance()->share(body);
    // False also when the text was shared instead.
    onFinished(isOpened);
}

DesktopPhone::DesktopPhone(const QString &addressBookFile)
    : album(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation))
    , addressBook(addressBookFile)
{
}
