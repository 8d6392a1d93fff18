#pragma once

#include <chrono>

/// How long a connection that the app keeps open may stay quiet. A server that hangs keeps its connections open, so
/// each is judged by what it hears, and one that hangs is given up as soon as one that is gone would be.
namespace Patience {

using namespace std::chrono_literals;

/// After this much quiet a connection asks, with whatever its server answers by itself...
constexpr auto quiet = 1000ms;
/// ...and after this much it is taken for dead, as a closed one would be.
constexpr auto silent = 3000ms;

} // namespace Patience
