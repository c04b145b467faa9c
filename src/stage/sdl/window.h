#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "stage/finger_press.h"
#include "stage/frame_driver.h"
#include "stage/sdl/painter.h"
#include "stage/stage.h"

namespace stage::sdl {

// The game's window and its renderer. The game lays out in the renderer's output pixels, which
// on a high-DPI screen are more than the window's size in screen points; taps arrive in the
// same pixels, with y flipped to the stage's upward axis.
class Window : public stage::FrameDriver {
  public:
    // Null, with one line for the user in `error`, when there is no display or no renderer.
    static std::unique_ptr<Window> open(int width, int height, bool fullscreen, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    int outputWidth() const;
    int outputHeight() const;

    // The frame loop's view of the window. pollInput hands taps, drags and wheel turns to the
    // stage and answers false once the user has asked to quit (closing the window, Escape).
    double now() override;
    bool pollInput(stage::Stage& stage, bool& redraw) override;
    bool inBackground() const override { return background_; }
    void waitForInput(std::optional<double> seconds) override;
    void present(const stage::Stage& stage) override;
    void pause(bool paused) override;
    std::optional<std::pair<int, int>> takeNewOutputSize() override;
    // The display's pixels per inch as the system reports them, or nothing when it cannot.
    std::optional<float> displayDpi() const;
    // Output pixels per point of the window's size: a page's devicePixelRatio, a desktop's
    // scale on a high-density screen; never below 1.
    float pixelRatio() const;
    // Told when game time stops and resumes, so that sounds pause with it.
    void onPause(std::function<void(bool)> listener) { pauseListener_ = std::move(listener); }
    // Work that should not hold up the first picture, run once right after it is presented.
    void afterFirstPresent(std::function<void()> task) { afterFirstPresent_ = std::move(task); }
    // Puts a left click at this stage position (output pixels, origin bottom-left) into SDL's
    // event queue, as the mouse would: it arrives through pollInput like any click.
    void pushClick(stage::Vec2 point);
    // Input that has arrived and not been taken yet.
    bool inputWaiting() const;
    // Draws the stage with the window's own renderer and encodes what it drew as a PNG picture.
    bool screenshot(const stage::Stage& stage, std::vector<unsigned char>& png, std::string& error);
    const char* driverName() const;
    // How many card pictures its frames had to draw themselves (see Painter).
    std::uint64_t cardsDrawnInFrames() const { return painter_->cardsDrawnInFrames(); }

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    // The stage's point for a place in the window's output pixels, y downwards.
    stage::Vec2 atPixel(float x, float y) const;
    void scroll(stage::Stage& stage, float x, float y, float dy) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool background_ = false;
    bool resized_ = false;
    bool dragging_ = false;
    stage::FingerPress press_;
    SDL_FingerID pressingFinger_ = 0;  // the finger press_ follows
    Uint64 lastPresent_ = 0;
    std::optional<SDL_Event> waited_;  // taken out by a wait, not yet handed on
    std::function<void(bool)> pauseListener_;
    std::function<void()> afterFirstPresent_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace stage::sdl
