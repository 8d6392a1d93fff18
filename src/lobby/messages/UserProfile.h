#pragma once

#include "core/records/User.h"
#include "platform/engine/Component.h"

/// Another user's card: who they are, above the conversation with them, and the page to remove or block them.
class UserProfile : public Component, public Published<UserProfile>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the lobby.")

    ZIB_PROPERTY(QString, fullName, setFullName)
    ZIB_PROPERTY(QString, username, setUsername)
    ZIB_PROPERTY(QString, urlPhoto, setUrlPhoto)
    ZIB_PROPERTY(bool, isFriend, setIsFriend, false)
    ZIB_PROPERTY(bool, isBlockAndRemovePageShown, setIsBlockAndRemovePageShown, false)

public:
    explicit UserProfile(QObject *parent = nullptr);

    void init(const User &user);
    QString userId() const { return _userId; }

    Q_INVOKABLE void onTapEnableBlockAndRemoveUserPage(bool isEnable) { setIsBlockAndRemovePageShown(isEnable); }
    Q_INVOKABLE void onTapRemoveFriend();
    Q_INVOKABLE void onTapBlockUser();

private:
    void _close();
    void _show(const User &user);

    QString _userId;
    /// The user as the card shows them.
    User _shown;
};
