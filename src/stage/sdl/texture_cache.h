#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "stage/sdl/texture_uses.h"

namespace stage::sdl {

// Textures of one renderer by what they show. A texture is kept while it is on screen and let
// go once it has been off the screen for kIdleFrames frames: the texts of a screen left behind,
// the faces of cards no longer shown, and the texts that change on every frame, which would
// otherwise pile up. A frame that shows a texture without drawing it again, its pixels kept
// from before, says so through the TextureUses noted when it was drawn.
template <class Key>
class TextureCache {
  public:
    // About two seconds at sixty frames a second: long enough for a picture that goes and comes
    // back (a card played, a button greyed a moment) to be kept.
    static constexpr int kIdleFrames = 120;

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    // Null for a key it does not have. What it finds is on screen this frame, and noted in the
    // uses given to noteUsesIn.
    SDL_Texture* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            return nullptr;
        }
        Entry& entry = it->second;
        entry.shown = true;
        if (uses_ != nullptr) {
            uses_->add(&entry.shown);
        }
        return entry.texture;
    }
    // Counts the key's texture, if it has one, as on screen this frame, though nothing shows
    // it: for pictures kept ready for what the screen is about to show.
    void keep(const Key& key) {
        if (auto it = entries_.find(key); it != entries_.end()) {
            it->second.shown = true;
        }
    }
    // Whether it has the key, without counting that as showing it.
    bool has(const Key& key) const { return entries_.find(key) != entries_.end(); }

    // Takes ownership of the texture of a key that it does not have, made to be shown now:
    // noted as find() notes what it finds.
    void put(const Key& key, SDL_Texture* texture) {
        Entry& entry = entries_.emplace(key, Entry{texture}).first->second;
        ++made_;
        if (uses_ != nullptr) {
            uses_->add(&entry.shown);
        }
    }
    // The same for a texture made ahead of being shown, which nothing shows yet.
    void putAside(const Key& key, SDL_Texture* texture) {
        entries_.emplace(key, Entry{texture});
        ++made_;
    }

    // Where find() notes what it finds from now on; null for nowhere.
    void noteUsesIn(TextureUses* uses) { uses_ = uses; }

    void endFrame() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            Entry& entry = it->second;
            if (entry.shown) {
                entry.shown = false;
                entry.idleFrames = 0;
            } else if (++entry.idleFrames >= kIdleFrames) {
                SDL_DestroyTexture(entry.texture);
                it = entries_.erase(it);
                continue;
            }
            ++it;
        }
    }

    // Lets go at once of every texture not yet shown this frame.
    void letGoOfUnshown() {
        std::erase_if(entries_, [](const auto& item) {
            if (item.second.shown) {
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

    // How many textures it has been given.
    std::uint64_t made() const { return made_; }

  private:
    struct Entry {
        SDL_Texture* texture;
        // A texture just made counts as shown in its frame, shown or not.
        bool shown = true;
        int idleFrames = 0;
    };
    std::map<Key, Entry> entries_;
    TextureUses* uses_ = nullptr;
    std::uint64_t made_ = 0;
};

}  // namespace stage::sdl
