#pragma once

#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "stage/sdl/mapped_file.h"

namespace stage::sdl {

// DejaVu Sans, regular and bold, through SDL_ttf. The font folder is the Debian one unless
// PARTNERS_FONT_DIR names another. Each face's file is mapped into memory the first time it is
// asked for and opened once; other sizes resize that one font, so that FreeType reads it from
// memory rather than once per size through its many small seeks. Each Fonts holds its own
// reference on SDL_ttf, so it needs no TTF_Init from the caller and may outlive or predate
// other users.
class Fonts {
  public:
    // Throws std::runtime_error when a font file is missing or SDL_ttf cannot start.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The face at `px` pixels per em (SDL_ttf's points at 72 dpi), good until the next call;
    // throws when it cannot be read or opened.
    TTF_Font* get(int px, bool bold);

  private:
    struct Face {
        std::string file;
        std::optional<MappedFile> bytes;  // FreeType reads the font from here for its whole life
        TTF_Font* font = nullptr;
        int px = 0;
    };

    Face regular_;
    Face bold_;
};

}  // namespace stage::sdl
