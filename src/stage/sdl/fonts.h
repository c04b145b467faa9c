#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace stage::sdl {

// DejaVu Sans, regular and bold, opened through SDL_ttf once per pixel size. The font folder is
// the Debian one unless PARTNERS_FONT_DIR names another. Each Fonts holds its own reference on
// SDL_ttf, so it needs no TTF_Init from the caller and may outlive or predate other users.
class Fonts {
  public:
    // Throws std::runtime_error when a font file is missing or SDL_ttf cannot start.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The face at `px` pixels per em (SDL_ttf's points at 72 dpi); throws when it cannot open.
    TTF_Font* get(int px, bool bold);

  private:
    std::string regular_;
    std::string bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace stage::sdl
