#pragma once

#include <memory>

/// The core's managers that live for the whole run and show nothing. Making this publishes them; the platform's
/// services must exist before it and outlive it.
class CoreServices
{
public:
    CoreServices();
    ~CoreServices();

private:
    struct Managers;
    std::unique_ptr<Managers> _managers;
};
