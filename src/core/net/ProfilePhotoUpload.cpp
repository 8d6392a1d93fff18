#include "core/net/ProfilePhotoUpload.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

namespace {

/// Where the photos sent so far stand. Only the newest may be stored, and one store at a time, so that an earlier
/// photo's store can't reach the backend after a later one's.
struct Sending
{
    int newest = 0;
    bool isStoring = false;
    /// The newest photo's store, once uploaded, while another's is still answered.
    std::function<void()> nextStore;
};

Sending &sending()
{
    static Sending state;
    return state;
}

void store(int photo, const QString &url, const Delegate::UserDelegate &onSuccess,
           const Delegate::ErrorDelegate &onError)
{
    if (photo != sending().newest)
        return onError(ProfilePhotoUpload::replaced);
    if (sending().isStoring) {
        sending().nextStore = [=] { store(photo, url, onSuccess, onError); };
        return;
    }
    sending().isStoring = true;
    const auto onStored = [=](const std::function<void()> &answer) {
        sending().isStoring = false;
        photo == sending().newest ? answer() : onError(ProfilePhotoUpload::replaced);
        if (auto next = std::exchange(sending().nextStore, {}))
            next();
    };
    NetworkAPIManager::setUser({{"urlPhoto", url}},
                               {qApp, [=](const User &user) { onStored([&] { onSuccess(user); }); }},
                               {qApp, [=](const QString &error) { onStored([&] { onError(error); }); }});
}

} // namespace

void ProfilePhotoUpload::send(const QImage &photo, Delegate::UserDelegate onSuccess, Delegate::ErrorDelegate onError)
{
    static constexpr auto bucket = "contentugc";

    QByteArray jpeg;
    if (QBuffer buffer(&jpeg); !photo.save(&buffer, "JPEG"))
        return onError("not a picture");

    // The steps belong to the app: closing the page that began the upload does not abandon it.
    const auto onReserved
        = [=, photo = ++sending().newest, userId = AuthenticationManager::user().userId](const Json &content) {
              const QString url = Parser::getString(content, "url");
              const QString filename = url.section('/', -1);

              const auto onUploaded = [=] {
                  if (AuthenticationManager::user().userId != userId)
                      return onError("another user has signed in");
                  store(photo, url, onSuccess, onError);
              };
              NetworkAPIManager::uploadBytes(bucket, {}, filename, jpeg, "image/jpeg", {qApp, onUploaded}, onError);
          };
    NetworkAPIManager::newContent({{"bucket", bucket}, {"extension", "jpg"}}, {qApp, onReserved}, onError);
}
