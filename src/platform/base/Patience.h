#pragma once

#include <chrono>

/// How long a connection that the app keeps open may stay quiet. A server that hangs keeps its connections open, so
/// each is judged by what it hears, and one that hangs is given up as soon as one that is gone would be.
namespace Patience {

using namespace std::chrono_literals;

/// After this much quiet a connection asks, with whatever its server answers by itself. Asked this often, it last heard
/// its server well under half a second before a hang began, so a hang that ends within 2.5 s raises no alarm...
constexpr auto quiet = 300ms;
/// ...and one that goes on is given up after this much quiet, as a closed connection would be.
constexpr auto silent = 3000ms;
/// How often a connection's quiet is looked at: it adds to the others.
constexpr auto look = 100ms;

} // namespace Patience
