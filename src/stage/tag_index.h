#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace stage {

class StageObject;

// A stage's objects by tag. A screen looks its objects up by tag all the time and makes a
// hundred of them at once, so the tags sit in one open-addressed array (linear probing, no
// tombstones: an erase shifts its followers back) rather than in a node per tag. The views
// point at the objects' own tags, which must outlive their entries.
class TagIndex {
  public:
    // The object of this tag, or null.
    StageObject* find(std::string_view tag) const;
    // False, and nothing changes, when the tag is taken.
    bool insert(std::string_view tag, StageObject& object);
    void erase(std::string_view tag);
    std::size_t size() const { return size_; }

  private:
    struct Slot {
        std::string_view tag;
        StageObject* object = nullptr;  // null: an empty slot
    };
    static std::uint64_t hash(std::string_view tag);
    std::size_t home(std::string_view tag) const { return hash(tag) & (slots_.size() - 1); }
    // The slot that holds the tag, or the empty slot where the probe for it ends.
    std::size_t probe(std::string_view tag) const;
    void grow();

    std::vector<Slot> slots_;  // a power of two of them, at most three quarters full
    std::size_t size_ = 0;
};

}  // namespace stage
