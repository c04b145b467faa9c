#include "stage/sdl/screenshot.h"

#include <exception>
#include <memory>

#include <png.h>

#include "stage/sdl/canvas.h"
#include "stage/sdl/painter.h"

namespace stage::sdl {

namespace {

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& png, std::string& error) {
    // A picture of the screen, which is opaque: red, green and blue, bytes in that order on
    // any machine, as PNG lays them out.
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) {
        error = std::string("could not convert the picture: ") + SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgb->w);
    image.height = static_cast<png_uint_32>(rgb->h);
    image.format = PNG_FORMAT_RGB;
    // First the size the picture needs, then the picture.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb->pixels, rgb->pitch, nullptr) ==
        0) {
        error = image.message;
        return false;
    }
    png.resize(size);
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgb->pixels, rgb->pitch, nullptr) ==
        0) {
        error = image.message;
        return false;
    }
    png.resize(size);
    return true;
}

bool drawScreenshot(const Stage& stage, std::vector<unsigned char>& png, std::string& error) {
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
    return encodePng(surface.get(), png, error);
}

}  // namespace stage::sdl
