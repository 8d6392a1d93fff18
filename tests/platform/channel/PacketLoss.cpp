// The functions below stand in for the C library's own in this test program.

#include "PacketLoss.h"

#include <QRandomGenerator>

#include <atomic>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

std::atomic<int> lossPercent = 0;
std::atomic<int> lost = 0;

bool loses(int socket)
{
    // The draw runs from 0 to 99, so 0 percent loses nothing and 100 loses everything.
    if (QRandomGenerator::global()->bounded(100) >= lossPercent)
        return false;
    // Stays 0 if the socket can't be asked, and then nothing is lost. TCP is spared too.
    int protocol = 0;
    socklen_t size = sizeof protocol;
    getsockopt(socket, SOL_SOCKET, SO_PROTOCOL, &protocol, &size);
    lost += protocol == IPPROTO_UDP;
    return protocol == IPPROTO_UDP;
}

template<auto Function>
auto original(const char *name)
{
    // Finds the next definition after this program's own; calling the function by name would
    // recurse. Each function is looked up once.
    static const auto function = reinterpret_cast<decltype(Function)>(dlsym(RTLD_NEXT, name));
    return function;
}

} // namespace

PacketLoss::PacketLoss(int percent)
{
    lossPercent = percent;
}

PacketLoss::~PacketLoss()
{
    lossPercent = 0;
}

int PacketLoss::lostCount()
{
    // Never reset, so it adds up over the whole process.
    return lost;
}

extern "C" ssize_t sendmsg(int socket, const msghdr *message, int flags)
{
    if (!loses(socket))
        return original<sendmsg>("sendmsg")(socket, message, flags);
    // A lost message is reported as sent in full, so the sender notices nothing.
    ssize_t size = 0;
    for (size_t i = 0; i < message->msg_iovlen; ++i)
        size += ssize_t(message->msg_iov[i].iov_len);
    return size;
}

extern "C" int sendmmsg(int socket, mmsghdr *messages, unsigned count, int flags)
{
    for (unsigned i = 0; i < count; ++i) {
        // Goes through the function above, so each message is drawn for separately.
        const ssize_t size = sendmsg(socket, &messages[i].msg_hdr, flags);
        if (size < 0)
            return i > 0 ? int(i) : -1;
        messages[i].msg_len = unsigned(size);
    }
    return int(count);
}

extern "C" ssize_t recvmsg(int socket, msghdr *message, int flags)
{
    // Reading zero bytes discards a whole datagram, without waiting if none is there. The caller
    // then gets the next one.
    if (loses(socket))
        recv(socket, nullptr, 0, MSG_DONTWAIT);
    return original<recvmsg>("recvmsg")(socket, message, flags);
}
