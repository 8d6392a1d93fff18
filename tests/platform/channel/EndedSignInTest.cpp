#include "SignedInDevice.h"

#include <QElapsedTimer>

namespace {

using Account = ServerProcess::Account;

[[nodiscard]] bool isIn(const SignedInDevice &viewer, const SignedInDevice &member)
{
    return viewer.peer.members.contains(member.peer.uid);
}

int framesSeenBy(const SignedInDevice &viewer)
{
    int count = 0;
    for (const BarePeer::Member &member : viewer.peer.members)
        count += member.frameCount;
    return count;
}

/// Whether the condition still holds after the video server and the apps had time to do otherwise.
[[nodiscard]] bool keeps(const std::function<bool()> &condition)
{
    return !waitUntil([&] { return !condition(); }, 4);
}

} // namespace

// The device whose sign-in ends may be cut off from the backend and still reach the video server: it leaves every
// room all the same, nobody who comes later sees it, and it can't come back with that sign-in.
TEST(EndedSignInTest, LeavesEveryVideoRoomAtOnceEvenWhereOnlyTheVideoServerReachesIt)
{
    ServerProcess backend(ServerProcess::Video::On);
    const Account cleo = backend.createAccount("cleo");
    // Later sign-ins push out the one used longest ago.
    const auto signInElsewhere = [&](const Account &device) {
        while (backend.call(device, "friends/get")["e"] != "not signed in")
            backend.signInAgain(cleo);
    };
    const auto resetPassword = [&](const Account &) {
        backend.call("password/forgot", {{"authId", cleo.email}});
        backend.call(
            "password/reset",
            {{"authId", cleo.email}, {"authToken", cleo.password + "!"}, {"emailCode", backend.lastCode(cleo.email)}});
    };
    const struct
    {
        const char *ending;
        std::function<void(const Account &)> end;
        bool endsTheOtherDevice;
    } endings[] = {
        {"later sign-ins of the account", signInElsewhere, false},
        {"a password reset", resetPassword, true},
    };
    const Account ann = backend.createAccount("ann");
    for (const auto &[ending, end, endsTheOtherDevice] : endings) {
        SignedInDevice annAtTable(backend, backend.signInAgain(ann));
        SignedInDevice cleoCutOff(backend, backend.signInAgain(cleo));
        SignedInDevice cleoElsewhere(backend, backend.signInAgain(cleo));
        ASSERT_TRUE(waitUntil([&] { return isIn(annAtTable, cleoCutOff) && isIn(annAtTable, cleoElsewhere); }))
            << ending;
        cleoCutOff.socket.abort();

        QElapsedTimer clock;
        clock.start();
        end(cleoCutOff.account);
        EXPECT_TRUE(waitUntil([&] { return !isIn(annAtTable, cleoCutOff); }, 2)) << ending;
        qInfo() << ending << ": the others lost the ended sign-in after" << clock.elapsed() << "ms";
        // Its app tries again, as after any loss of the link, and once more on a join of its own.
        cleoCutOff.peer.channel.join("party");
        SignedInDevice newcomer(backend, backend.signInAgain(ann));
        ASSERT_TRUE(waitUntil([&] { return isIn(newcomer, annAtTable) && isIn(annAtTable, newcomer); })) << ending;
        const int framesSeen = framesSeenBy(cleoCutOff);
        EXPECT_TRUE(keeps([&] {
            return !isIn(annAtTable, cleoCutOff) && !isIn(newcomer, cleoCutOff)
                && framesSeenBy(cleoCutOff) == framesSeen;
        })) << ending;
        if (endsTheOtherDevice)
            EXPECT_FALSE(isIn(newcomer, cleoElsewhere)) << ending;
        else
            EXPECT_TRUE(isIn(newcomer, cleoElsewhere) && isIn(cleoElsewhere, newcomer)) << ending;
    }
}
