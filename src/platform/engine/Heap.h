#pragma once

#include <QtGlobal>

#include <malloc.h>

/// Left alone, glibc and GLib keep most of what has been freed, and the app grows with every game.
namespace Heap {

/// Call it before any thread starts. The media pipelines have some 70, each of which would keep a pool of its own.
inline void sharePools()
{
    mallopt(M_ARENA_MAX, 2);
    // Frames stay out of the pools, where they would leave holes between small blocks.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    qputenv("G_SLICE", "always-malloc");
}

/// Gives the pages of freed memory back to the system.
inline void trim()
{
    malloc_trim(0);
}

} // namespace Heap
