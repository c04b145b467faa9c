/*
 * Stores up to six card indices in a fixed array with a count beside it. Adding past the sixth
 * entry throws, and indexed access, by `at` or by brackets, goes through one bounds check against
 * the count, not the capacity. Iteration and comparison likewise cover only the counted entries.
 */
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace rules {

// A seat's hand list: the card indices a deal gives it (six; slots 0..4 are its hand), kept in
// place so that a course copies without allocating.
class HandList {
  public:
    static constexpr std::size_t kCapacity = 6;

    void push_back(int card) {
        if (size_ == kCapacity) {
            throw std::length_error("a deal gives a seat six entries");
        }
        entries_[size_++] = card;
    }
    // Only the count is reset; old numbers stay in the array, out of reach until they are
    // overwritten.
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    int& at(std::size_t i) {
        check(i);
        return entries_[i];
    }
    int at(std::size_t i) const {
        check(i);
        return entries_[i];
    }
    int& operator[](std::size_t i) { return at(i); }
    int operator[](std::size_t i) const { return at(i); }
    int* begin() { return entries_.data(); }
    int* end() { return entries_.data() + size_; }
    const int* begin() const { return entries_.data(); }
    const int* end() const { return entries_.data() + size_; }

    // Order matters, and leftovers beyond the count are not compared, so a cleared and refilled
    // list equals a fresh one.
    friend bool operator==(const HandList& a, const HandList& b) {
        if (a.size_ != b.size_) {
            return false;
        }
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (a.entries_[i] != b.entries_[i]) {
                return false;
            }
        }
        return true;
    }

  private:
    void check(std::size_t i) const {
        if (i >= size_) {
            throw std::out_of_range("no such entry in the hand list");
        }
    }
    std::array<int, kCapacity> entries_{};
    std::size_t size_ = 0;
};

}  // namespace rules
