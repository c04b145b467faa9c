#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace rules {

// Slots of a hand, at most five, in the order they were added. Every decision of every seat
// reads one, so it is kept in place rather than allocated.
class SlotList {
  public:
    // Adds a slot; a hand has five, so a sixth is a programming error and throws.
    void push_back(int slot) {
        if (size_ == slots_.size()) {
            throw std::length_error("a hand has five slots");
        }
        slots_[size_++] = slot;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    int operator[](std::size_t i) const {
        if (i >= size_) {
            throw std::out_of_range("no such slot in the list");
        }
        return slots_[i];
    }
    const int* begin() const { return slots_.data(); }
    const int* end() const { return slots_.data() + size_; }

  private:
    std::array<int, 5> slots_{};
    std::size_t size_ = 0;
};

}  // namespace rules
