/*
 * Recycles coroutine frames through per-thread free lists, one for each 64-byte size class. A
 * released frame goes to the head of its list, and the next request of that class takes it back.
 */
#include "stage/frame_pool.h"

#include <array>
#include <new>

namespace stage {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are kept; larger ones are rare

// The link is written into the freed frame's own first bytes, so keeping it costs no extra memory.
struct FreeBlock {
    FreeBlock* next;
};

// One free list per size class, for each thread.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    ~FreeLists() {
        for (FreeBlock* head : heads) {
            while (head != nullptr) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }
};

thread_local FreeLists freeLists;

// Rounds up: 65 bytes give class 2, and 961 give class 16, which has no list.
std::size_t sizeClass(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* allocateFrame(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) {
        return ::operator new(size);
    }
    if (FreeBlock* block = freeLists.heads[c]) {
        freeLists.heads[c] = block->next;
        return block;
    }
    // Allocates the whole class, since a block first made for 65 bytes may later serve 128.
    return ::operator new(c* kGrain);
}

void releaseFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists.heads[c];
    freeLists.heads[c] = block;
}

}  // namespace stage
