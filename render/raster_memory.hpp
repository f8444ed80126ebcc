// SPDX-License-Identifier: MIT
// Rasters are large allocations that the caches free as they evict. glibc's
// malloc raises its mmap threshold each time such a block is freed, so later
// rasters come from the heap, whose freed space is seldom given back: memory
// then grows with every page walked although the caches stay within their
// budgets. A fixed threshold keeps each raster in a mapping of its own, handed
// back to the system when it is evicted. Call once, first thing in main.
#pragma once

namespace amud {

void keepRasterMemoryReturnable();

// Hands the heap's free pages back to the system, after the caches let go of
// much (a page's blocks, parsed drawings): small allocations freed in between
// the kept ones otherwise stay resident.
void returnFreedMemory();

}  // namespace amud
