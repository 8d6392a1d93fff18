#pragma once

#include <memory>

/// Publishes what a Linux desktop has of the providers: no Facebook, no Apple and no push service, each of which says
/// so when asked, and analytics that go to the log and no further.
class LinuxProviders
{
public:
    LinuxProviders();
    ~LinuxProviders();

private:
    struct Providers;
    std::unique_ptr<Providers> _providers;
};
