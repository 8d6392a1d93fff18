// Preloaded into Janus, which won't carry media over an interface that is flagged as loopback.

#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

extern "C" __attribute__((visibility("default"))) int getifaddrs(ifaddrs **interfaces) noexcept
{
    static const auto real = reinterpret_cast<int (*)(ifaddrs **)>(dlsym(RTLD_NEXT, "getifaddrs"));
    const int result = real(interfaces);
    for (ifaddrs *entry = result == 0 ? *interfaces : nullptr; entry; entry = entry->ifa_next)
        entry->ifa_flags &= ~unsigned(IFF_LOOPBACK);
    return result;
}
