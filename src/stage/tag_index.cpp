#include "stage/tag_index.h"

#include <utility>

namespace stage {

std::uint64_t TagIndex::hash(std::string_view tag) {
    // FNV-1a: tags are short words, and a few multiplications spread them well enough.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : tag) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return h ^ (h >> 32);
}

std::size_t TagIndex::probe(std::string_view tag) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = home(tag);
    while (slots_[i].object != nullptr && slots_[i].tag != tag) {
        i = (i + 1) & mask;
    }
    return i;
}

StageObject* TagIndex::find(std::string_view tag) const {
    return slots_.empty() ? nullptr : slots_[probe(tag)].object;
}

bool TagIndex::insert(std::string_view tag, StageObject& object) {
    if (4 * (size_ + 1) > 3 * slots_.size()) {
        grow();
    }
    Slot& slot = slots_[probe(tag)];
    if (slot.object != nullptr) {
        return false;
    }
    slot = {tag, &object};
    ++size_;
    return true;
}

void TagIndex::erase(std::string_view tag) {
    if (slots_.empty()) {
        return;
    }
    std::size_t hole = probe(tag);
    if (slots_[hole].object == nullptr) {
        return;
    }
    // Each follower up to the next empty slot moves back into the hole unless its home lies
    // cyclically after the hole, up to where it stands: then the hole would hide it.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; slots_[next].object != nullptr;
         next = (next + 1) & mask) {
        const std::size_t from = home(slots_[next].tag);
        const bool homeAfterHole = ((next - from) & mask) < ((next - hole) & mask);
        if (!homeAfterHole) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = {};
    --size_;
}

void TagIndex::grow() {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 32 : 2 * slots_.size()));
    for (const Slot& s : old) {
        if (s.object != nullptr) {
            slots_[probe(s.tag)] = s;
        }
    }
}

}  // namespace stage
