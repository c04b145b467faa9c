#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include <SDL.h>

namespace stage::sdl {

// Textures of one renderer by what they show. Most screens reuse a few dozen pictures for the
// whole run; when something keeps making new ones (a changing text, a size that animates), the
// ones not drawn for a while are let go so that video memory stays bounded.
template <class Key>
class TextureCache {
  public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    SDL_Texture* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            return nullptr;
        }
        it->second.lastFrame = frame_;
        return it->second.texture;
    }

    // Takes ownership of the texture of a key that find() did not have.
    void put(const Key& key, SDL_Texture* texture) {
        entries_.emplace(key, Entry{texture, frame_});
    }

    void endFrame() {
        ++frame_;
        if (entries_.size() <= kRoomy) {
            return;
        }
        std::erase_if(entries_, [this](const auto& item) {
            if (frame_ - item.second.lastFrame < kIdleFrames) {
                return false;
            }
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
    }

    void clear() {
        for (auto& [key, entry] : entries_) {
            SDL_DestroyTexture(entry.texture);
        }
        entries_.clear();
    }

  private:
    // A table screen holds about a hundred pictures and texts; below this nothing is dropped.
    static constexpr std::size_t kRoomy = 400;
    static constexpr std::uint64_t kIdleFrames = 600;

    struct Entry {
        SDL_Texture* texture;
        std::uint64_t lastFrame;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace stage::sdl
