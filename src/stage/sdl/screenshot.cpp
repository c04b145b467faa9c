#include "stage/sdl/screenshot.h"

#include <exception>
#include <memory>

#include <SDL_image.h>

#include "stage/sdl/canvas.h"
#include "stage/sdl/painter.h"

namespace stage::sdl {

namespace {

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    // IMG_SavePNG starts the PNG writer it needs by itself; no IMG_Init is required.
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

bool writeScreenshot(const Stage& stage, const std::string& file, std::string& error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, stage.width(), stage.height(), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    try {
        // The painter's textures belong to the renderer and must go before it.
        Painter painter(renderer.get());
        painter.draw(stage);
        SDL_RenderFlush(renderer.get());
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return savePng(surface.get(), file, error);
}

}  // namespace stage::sdl
