#pragma once

// Has the allocator map every large block on its own, so that freeing it gives
// the memory back to the system at once. Without this the allocator raises its
// threshold after the first large free, and pictures decoded and freed on many
// threads stay resident in each thread's heap. Process-wide; safe to repeat.
void ReturnLargeBlocksToSystem();
