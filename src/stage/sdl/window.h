#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "stage/sdl/painter.h"
#include "stage/stage.h"

namespace stage::sdl {

// The game's window and its renderer. The game lays out in the renderer's output pixels, which
// on a high-DPI screen are more than the window's size in screen points; taps arrive in the
// same pixels, with y flipped to the stage's upward axis.
class Window {
  public:
    // Null, with one line for the user in `error`, when there is no display or no renderer.
    static std::unique_ptr<Window> open(int width, int height, bool fullscreen, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    int outputWidth() const;
    int outputHeight() const;

    // Hands taps to the stage and answers false once the user has asked to quit (closing the
    // window or pressing Escape).
    bool pumpEvents(stage::Stage& stage);
    void present(const stage::Stage& stage);
    // Draws the stage with the window's own renderer and writes what it drew as a PNG file.
    bool saveScreenshot(const stage::Stage& stage, const std::string& file, std::string& error);
    const char* driverName() const;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    void tap(stage::Stage& stage, float x, float y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace stage::sdl
