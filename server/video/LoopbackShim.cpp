// Preloaded into Janus, for what its settings can't do.

#include <cerrno>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

// It won't carry media over an interface that is flagged as loopback.
extern "C" __attribute__((visibility("default"))) int getifaddrs(ifaddrs **interfaces) noexcept
{
    static const auto real = reinterpret_cast<int (*)(ifaddrs **)>(dlsym(RTLD_NEXT, "getifaddrs"));
    const int result = real(interfaces);
    for (ifaddrs *entry = result == 0 ? *interfaces : nullptr; entry; entry = entry->ifa_next)
        entry->ifa_flags &= ~unsigned(IFF_LOOPBACK);
    return result;
}

// It makes the folders that a client names for a recording before it refuses the recording. It needs none of its own.
extern "C" __attribute__((visibility("default"))) int mkdir(const char *, mode_t) noexcept
{
    errno = EACCES;
    return -1;
}
