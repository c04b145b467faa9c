#pragma once

#include <cstddef>

namespace stage {

// Storage for what a game makes and drops by the thousand: routines' coroutine frames (one for
// every card it moves) and stage objects (a table's four hundred, built again for every game).
// A freed block is kept for the next one of its size class instead of going back to the heap.
// Blocks stay with the thread that freed them, and the pool holds no more of each size than
// were alive at once.
void* allocateBlock(std::size_t size);
void releaseBlock(void* block, std::size_t size) noexcept;

}  // namespace stage
