#pragma once

#include <malloc.h>

/// Gives the pages of freed memory back to the system. Left alone, glibc keeps most of them for good.
inline void trimHeap()
{
    malloc_trim(0);
}
