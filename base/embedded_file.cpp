// SPDX-License-Identifier: MIT
// Only whole pages inside the bytes are let go, so nothing beside them is
// touched; the bytes are the executable's read-only data, so a page let go is
// read again from the file the next time it is needed.
#include "base/embedded_file.hpp"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace amud {

void releaseEmbeddedPages(std::string_view bytes)
{
#if defined(__linux__)
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || bytes.empty())
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + bytes.size()) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)bytes;
#endif
}

}  // namespace amud
