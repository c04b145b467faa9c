#pragma once

#include <array>
#include <cstddef>

namespace stage::sdl {

// The cached textures that one thing on screen was drawn with. It is held with the thing, so
// that a frame that keeps its pixels from before, and so does not draw it, can still tell the
// caches that those textures are on screen, at the cost of a store each rather than a lookup.
class TextureUses {
  public:
    // `shown` is a cache entry's flag for "on screen this frame"; it lives as long as the entry.
    void add(bool* shown) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (shown_[i] == shown) {
                return;
            }
        }
        if (count_ < kMost) {
            shown_[count_++] = shown;
        }
    }
    void markShown() const {
        for (std::size_t i = 0; i < count_; ++i) {
            *shown_[i] = true;
        }
    }

  private:
    // A thing draws at most a picture in two pieces (the felt) and a text.
    static constexpr std::size_t kMost = 4;
    std::array<bool*, kMost> shown_{};
    std::size_t count_ = 0;
};

}  // namespace stage::sdl
