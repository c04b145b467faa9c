#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "stage/sdl/canvas.h"
#include "stage/stage_object.h"

namespace stage::sdl {

// DejaVu Sans, regular and bold. The font folder is the Debian one unless PARTNERS_FONT_DIR
// names another. How the glyphs are drawn is the build's choice of source file: SDL_ttf over
// FreeType on the desktop (desktop/fonts_sdl_ttf.cpp); in the browser stb_truetype
// (web/fonts_stb.cpp), a rasteriser for TrueType outlines alone, where FreeType with its many
// font formats would be a quarter of the download. Both lay a line out alike: whole-pixel pen
// positions with the font's kerning, the line box from the font's ascent and descent.
class Fonts {
  public:
    // Throws std::runtime_error when a font file is missing or the rasteriser cannot start.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The text at `px` pixels per em in `colour` on transparent, ARGB8888, the size of its line
    // box; lines broken at '\n' stand one under the other, aligned as `align`. Throws when
    // the font cannot be read or the text not drawn.
    SurfacePtr render(const std::string& text, int px, bool bold, Color colour, TextAlign align);
    // How tall the ink of a bold capital K stands at `px`; 0 when the font cannot tell.
    int boldCapHeight(int px);

  private:
    class Faces;
    std::unique_ptr<Faces> faces_;
};

// The file of one of the game's fonts ("DejaVuSans.ttf"); throws when it is not there.
std::string fontFile(const char* name);
// Far beyond any screen; keeps a runaway size from asking for gigabytes.
inline constexpr int kLargestFontPx = 2048;

}  // namespace stage::sdl
