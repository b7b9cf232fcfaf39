/*
 * Fixes glibc's mmap threshold at 1 MiB, which also stops its automatic adjustment.
 */
#include "platform/LargeBlocks.h"

#include <malloc.h>

namespace {

constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

void ReturnLargeBlocksToSystem() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }
