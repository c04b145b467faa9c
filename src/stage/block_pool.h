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

// An allocator for containers whose entries come and go with the stage objects (an index of
// them, say), drawing on the same pool.
template <class T>
struct PooledAllocator {
    using value_type = T;
    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(allocateBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { releaseBlock(p, n * sizeof(T)); }
    friend bool operator==(const PooledAllocator&, const PooledAllocator&) { return true; }
};

}  // namespace stage
