#include "core/net/ProfilePhotoUpload.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

void ProfilePhotoUpload::send(const QImage &photo, Delegate::UserDelegate onSuccess, Delegate::ErrorDelegate onError)
{
    static constexpr auto bucket = "contentugc";

    QByteArray jpeg;
    if (QBuffer buffer(&jpeg); !photo.save(&buffer, "JPEG"))
        return onError("not a picture");

    // The steps belong to the app: closing the page that began the upload does not abandon it.
    const auto onReserved = [=, userId = AuthenticationManager::user().userId](const Json &content) {
        const QString url = Parser::getString(content, "url");
        const QString filename = url.section('/', -1);

        const auto onUploaded = [=] {
            if (AuthenticationManager::user().userId != userId)
                return onError("another user has signed in");
            NetworkAPIManager::setUser({{"urlPhoto", url}}, onSuccess, onError);
        };
        NetworkAPIManager::uploadBytes(bucket, {}, filename, jpeg, "image/jpeg", {qApp, onUploaded}, onError);
    };
    NetworkAPIManager::newContent({{"bucket", bucket}, {"extension", "jpg"}}, {qApp, onReserved}, onError);
}
