/*
 * Creates accounts, signs users in by e-mail and password or by phone and code, resets passwords
 * and confirms addresses and numbers. Password work runs in steps: a wait set by a throttle, a
 * slot taken with begin(), the slow hashing on another thread, then end() and the database work on
 * the main one. Other requests pass between these steps, so whatever they may have changed is read
 * again afterwards. Sign-up and both ways of signing in finish in signedIn(), which opens the
 * session.
 */
#include "server/Backend.h"
#include "server/api/Api.h"
#include "server/api/Identifiers.h"
#include "server/common/Secrets.h"

namespace {

using namespace Identifiers;

// Counted in UTF-16 units, as QString::size() does. Only new passwords are held to it; a sign-in
// checks whatever was sent.
constexpr qsizetype MinPasswordLength = 8;

QString userWithEmail(Backend &backend, const QString &email)
{
    return backend.db.text("SELECT id FROM users WHERE emailKey = ?", {storedEmailKey(email)});
}

// The row starts with nothing but its id. The caller has to add the e-mail address or phone in the
// same step, or nobody could sign in to the account again.
QString addUser(Backend &backend)
{
    const QString userId = Secrets::token(12);
    backend.db.run("INSERT INTO users (id) VALUES (?)", {userId});
    return userId;
}

Reply signedIn(Backend &backend, const QString &userId)
{
    Json user = backend.users.one(userId, userId);
    QStringList ended;
    user["session"] = backend.sessions.open(userId, ended);
    // Sessions listed by open() are ended for connected devices only once the new state is stored.
    return Reply::success(user).then([&backend, ended] { backend.presence.endSessions(ended); });
}

Reply sendCode(Backend &backend, Codes::Purpose purpose, const QString &address)
{
    // The key functions return an empty text for what can't be an address or number, so this one
    // test refuses bad input for every caller.
    if (address.isEmpty())
        return Reply::failure("not a valid address or number");
    return backend.codes.send(purpose, address) ? Reply::success() : Reply::failure("no code can be sent right now");
}

// Anybody can ask for a hash, so hashes are slowed and bounded as sign-ins are. Every one counts against its source.
Reply withNewPassword(Backend &backend, const Call &call, const QString &address,
                      std::function<Reply(const QString &hash)> next)
{
    const QString password = call.text("authToken");
    if (password.size() < MinPasswordLength)
        return Reply::failure("the password is too short");
    // Held by reference through all the steps below, so the throttle must outlive them. It is
    // separate from backend.signIns: new passwords don't lengthen the wait of sign-ins.
    SignInThrottle &throttle = backend.newPasswords;
    // A slot is taken only once the wait is over, for as long as the hash runs.
    return Reply::later(
        throttle.waitMs(address, call.source), [&throttle, password, address, next, source = call.source] {
            // A refusal here took no slot, so it must not reach end().
            if (!throttle.begin(source))
                return Reply::failure("too many new passwords at once; try again in a minute");
            return Reply::after([password] { return Secrets::hashPassword(password); },
                                [&throttle, address, source, next](const QString &hash) {
                                    // Comes before the hash is looked at, so that a failed hash
                                    // gives its slot back too.
                                    throttle.end(address, source, /*isRight=*/false);
                                    return hash.isEmpty() ? Reply::failure("out of memory") : next(hash);
                                });
        });
}

Reply signUpWithEmail(Backend &backend, const Call &call)
{
    const QString email = call.text("authId");
    if (emailKey(email).isEmpty())
        return Reply::failure("not an e-mail address");
    // The address is looked up only after hashing. Two sign-ups for one address may hash at the
    // same time, and the second to arrive here must find the first one's row.
    return withNewPassword(backend, call, emailKey(email), [&backend, email](const QString &hash) {
        if (!userWithEmail(backend, email).isEmpty())
            return Reply::failure("the e-mail address is taken");
        const QString userId = addUser(backend);
        backend.db.run("UPDATE users SET email = ?, emailKey = ?, passwordHash = ? WHERE id = ?",
                       {email.trimmed(), emailKey(email), hash, userId});
        return signedIn(backend, userId);
    });
}

Reply signInWithEmail(Backend &backend, const QString &email, const QString &password, const QString &source)
{
    const QString address = storedEmailKey(email);
    return Reply::later(backend.signIns.waitMs(address, source), [&backend, address, password, source] {
        if (!backend.signIns.begin(source))
            return Reply::failure("too many sign-ins at once; try again in a minute");
        // Read after the wait, so a password reset during the wait already counts. An unknown
        // address gives an empty hash and ends in the same message as a wrong password.
        const QString hash = backend.db.text("SELECT passwordHash FROM users WHERE emailKey = ?", {address});
        return Reply::after(
            [password, hash] { return Secrets::isPassword(password, hash); },
            [&backend, hash, address, source](bool isRight) {
                // Found by the hash, since the password may have been reset meanwhile.
                const QString userId = backend.db.text("SELECT id FROM users WHERE passwordHash = ?", {hash});
                // If a reset replaced the hash during the check, the search finds nobody: the old
                // password then fails even though it matched, and end() counts a wrong try.
                const bool isIn = isRight && !userId.isEmpty();
                backend.signIns.end(address, source, isIn);
                return isIn ? signedIn(backend, userId) : Reply::failure("wrong e-mail address or password");
            },
            /*isUrgent=*/true);
    });
}

// The first sign-in with a number makes its account.
Reply signInWithPhone(Backend &backend, const QString &phone, const QString &code, const QString &attemptId)
{
    // The code proves that the caller holds the number, so it is redeemed before any account is
    // looked up or made.
    if (!backend.codes.redeem(Codes::SignIn, phone, code, attemptId))
        return Reply::failure("wrong code");
    QString userId = backend.db.text("SELECT id FROM users WHERE phone = ?", {phone});
    if (userId.isEmpty()) {
        userId = addUser(backend);
        backend.db.run("UPDATE users SET phone = ? WHERE id = ?", {phone, userId});
    }
    return signedIn(backend, userId);
}

// The meaning of authToken depends on authType: a password for "e", the code that was sent for
// "p". With "p" the action is ignored, since signing up and signing in are the same there.
Reply connectUser(Backend &backend, const Call &call)
{
    const QString type = call.text("authType");
    const QString action = call.text("authAction");
    if (type == "e" && action == "signUp")
        return signUpWithEmail(backend, call);
    if (type == "e" && action == "signIn")
        return signInWithEmail(backend, call.text("authId"), call.text("authToken"), call.source);
    if (type == "p")
        return signInWithPhone(backend, phoneKey(call.text("authId")), call.text("authToken"), call.text("attemptId"));
    // That includes Facebook and Apple, whose tokens can't be checked from here.
    return Reply::failure("this server doesn't offer that way to sign in");
}

Reply userExists(Backend &backend, const Call &call)
{
    const bool exists = backend.db.exists("SELECT 1 FROM users WHERE emailKey = ? OR usernameKey = ?",
                                          {storedEmailKey(call.text("authId")), usernameKey(call.text("username"))});
    return Reply::success({{"isUserExists", exists}});
}

Reply forgotPassword(Backend &backend, const Call &call)
{
    // The code is tied to the same key that resetPassword() redeems it with; both must go on using
    // storedEmailKey().
    if (userWithEmail(backend, call.text("authId")).isEmpty())
        return Reply::failure("no account has that e-mail address");
    return sendCode(backend, Codes::ResetPassword, storedEmailKey(call.text("authId")));
}

Reply resetPassword(Backend &backend, const Call &call)
{
    const QString address = storedEmailKey(call.text("authId"));
    // The code is redeemed only after the wait and the hash, so guesses at it are slowed as well,
    // and running out of memory doesn't use it up. The call is copied because the step runs later.
    return withNewPassword(backend, call, address, [&backend, call, address](const QString &hash) {
        if (!backend.codes.redeem(Codes::ResetPassword, address, call.text("emailCode"), call.text("authToken")))
            return Reply::failure("wrong code");
        const QString userId = userWithEmail(backend, call.text("authId"));
        backend.db.run("UPDATE users SET passwordHash = ? WHERE id = ?", {hash, userId});
        // Whoever knew the old password is shut out.
        const QStringList ended = backend.sessions.closeAll(userId);
        // No session is opened here, so the user signs in with the new password afterwards.
        return Reply::success(backend.users.one(userId, userId)).then([&backend, ended] {
            backend.presence.endSessions(ended);
        });
    });
}

// The app asks while its sign-up is still on the way, so the account need not exist yet.
Reply requestEmail(Backend &backend, const Call &call)
{
    return sendCode(backend, Codes::VerifyEmail, emailKey(call.text("authId")));
}

Reply verifyEmail(Backend &backend, const Call &call)
{
    // Only answers whether the code was right; nothing is written to the user's row here.
    const bool isRight = backend.codes.redeem(Codes::VerifyEmail, emailKey(call.text("authId")), call.text("emailCode"),
                                              call.text("attemptId"));
    return isRight ? Reply::success() : Reply::failure("wrong code");
}

Reply authPhone(Backend &backend, const Call &call)
{
    return sendCode(backend, Codes::SignIn, phoneKey(call.text("phone")));
}

// No code goes to a number that could not be added anyway: its owner would be woken for nothing.
Reply setPhone(Backend &backend, const Call &call)
{
    const QString phone = phoneKey(call.text("phone"));
    if (backend.db.exists("SELECT 1 FROM users WHERE phone = ? AND id != ?", {phone, call.userId()}))
        return Reply::failure("the number belongs to another account");
    // The number waits in newPhone, and the account keeps its present phone until verifyPhone()
    // has seen the code.
    backend.db.run("UPDATE users SET newPhone = ? WHERE id = ?", {phone, call.userId()});
    return sendCode(backend, Codes::VerifyPhone, phone);
}

Reply verifyPhone(Backend &backend, const Call &call)
{
    const QString newPhone = backend.db.text("SELECT newPhone FROM users WHERE id = ?", {call.userId()});
    // Asked again after an answer that was lost: the number is the account's already.
    const QString phone
        = newPhone.isEmpty() ? backend.db.text("SELECT phone FROM users WHERE id = ?", {call.userId()}) : newPhone;
    if (!backend.codes.redeem(Codes::VerifyPhone, phone, call.text("phoneCode"), call.text("attemptId")))
        return Reply::failure("wrong code");
    if (newPhone.isEmpty())
        return Reply::success();
    // Checked again, because another account may have taken the number since setPhone(), for
    // instance by a first sign-in with it.
    if (backend.db.exists("SELECT 1 FROM users WHERE phone = ? AND id != ?", {phone, call.userId()}))
        return Reply::failure("the number belongs to another account");
    // SQL reads the old row for both assignments, so phone gets the number before newPhone is
    // cleared. The empty newPhone is what marks a repeated request above.
    backend.db.run("UPDATE users SET phone = newPhone, newPhone = NULL WHERE id = ?", {call.userId()});
    return Reply::success();
}

} // namespace

// The last two need a signed-in user because they read call.userId(); the handlers open to anyone
// don't use it.
void addSignInEndpoints(Api &api)
{
    api.forAnyone("user/connect", connectUser);
    api.forAnyone("user/exists", userExists);
    api.forAnyone("password/forgot", forgotPassword);
    api.forAnyone("password/reset", resetPassword);
    api.forAnyone("email/request", requestEmail);
    api.forAnyone("email/verify", verifyEmail);
    api.forAnyone("phone/auth", authPhone);
    api.forSignedIn("phone/set", setPhone);
    api.forSignedIn("phone/verify", verifyPhone);
}
