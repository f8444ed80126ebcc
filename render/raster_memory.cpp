// SPDX-License-Identifier: MIT
// 128 KiB: a text block's raster at scale 1 is smaller and stays on the heap;
// drawings and large blocks get mappings of their own.
#include "render/raster_memory.hpp"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace amud {

void keepRasterMemoryReturnable()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace amud
