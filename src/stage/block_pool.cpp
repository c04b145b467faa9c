#include "stage/block_pool.h"

#include <array>
#include <new>

namespace stage {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;  // blocks up to 1 KiB are kept; larger ones are rare

struct FreeBlock {
    FreeBlock* next;
};

// One free list per size class, for each thread. Once the thread's lists are gone (a stage
// that outlives them, say), blocks go straight to the heap and back.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    bool closed = false;
    ~FreeLists() {
        for (FreeBlock*& head : heads) {
            while (head != nullptr) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
        closed = true;
    }
};

thread_local FreeLists freeLists;

std::size_t sizeClass(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* allocateBlock(std::size_t size) {
    const std::size_t index = sizeClass(size);
    if (index >= kClasses || freeLists.closed) {
        return ::operator new(index* kGrain);
    }
    if (FreeBlock* kept = freeLists.heads[index]) {
        freeLists.heads[index] = kept->next;
        return kept;
    }
    return ::operator new(index* kGrain);
}

void releaseBlock(void* block, std::size_t size) noexcept {
    const std::size_t index = sizeClass(size);
    if (index >= kClasses || freeLists.closed) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeLists.heads[index];
    freeLists.heads[index] = freed;
}

}  // namespace stage
