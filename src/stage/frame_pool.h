#pragma once

#include <cstddef>

namespace stage {

// Storage for routines' coroutine frames. A game starts a routine for every card it moves, so
// frames come and go by the thousand; a freed frame is kept for the next one of its size class
// instead of going back to the heap. Blocks stay with the thread that freed them, and the pool
// holds no more than the most frames that were alive at once.
void* allocateFrame(std::size_t size);
void releaseFrame(void* frame, std::size_t size) noexcept;

}  // namespace stage
