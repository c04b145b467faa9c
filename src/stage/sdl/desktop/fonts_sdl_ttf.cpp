// The desktop's texts, through SDL_ttf and FreeType.

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "stage/sdl/fonts.h"
#include "stage/sdl/mapped_file.h"

namespace stage::sdl {

// Each face's file is mapped into memory the first time it is asked for and opened once; other
// sizes resize that one font, so that FreeType reads it from memory rather than once per size
// through its many small seeks. Each Fonts holds its own reference on SDL_ttf, so it needs no
// TTF_Init from the caller and may outlive or predate other users.
class Fonts::Faces {
  public:
    Faces() {
        regular_.file = fontFile("DejaVuSans.ttf");
        bold_.file = fontFile("DejaVuSans-Bold.ttf");
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("could not start SDL_ttf: ") + TTF_GetError());
        }
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        // Fonts must close before the last TTF_Quit tears FreeType down.
        for (Face* face : {&regular_, &bold_}) {
            if (face->font != nullptr) {
                TTF_CloseFont(face->font);
            }
        }
        TTF_Quit();
    }

    // The face at `px`, good until the next call.
    TTF_Font* get(int px, bool bold) {
        px = std::clamp(px, 1, kLargestFontPx);
        Face& face = bold ? bold_ : regular_;
        if (face.font == nullptr) {
            face.bytes.emplace(face.file);
            SDL_RWops* source =
                SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
            face.font = source != nullptr ? TTF_OpenFontRW(source, 1, px) : nullptr;
            if (face.font == nullptr) {
                throw std::runtime_error("could not open font " + face.file + ": " +
                                         TTF_GetError());
            }
            face.px = px;
        } else if (face.px != px) {
            if (TTF_SetFontSize(face.font, px) != 0) {
                throw std::runtime_error("could not size font " + face.file + ": " +
                                         TTF_GetError());
            }
            face.px = px;
        }
        return face.font;
    }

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

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

SurfacePtr Fonts::render(const std::string& text, int px, bool bold, Color colour,
                         TextAlign align) {
    TTF_Font* font = faces_->get(px, bold);
    const SDL_Color ink{colour.r, colour.g, colour.b, 255};
    SurfacePtr surface;
    if (text.find('\n') == std::string::npos) {
        surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
    } else {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        // Wrapping at zero width breaks lines only where the text itself has line breaks.
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, 0));
    }
    if (!surface) {
        throw std::runtime_error("could not draw the text '" + text + "': " + TTF_GetError());
    }
    return surface;
}

int Fonts::boldCapHeight(int px) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(faces_->get(px, true), 'K', &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return 0;
    }
    return std::max(0, maxY - minY);
}

}  // namespace stage::sdl
