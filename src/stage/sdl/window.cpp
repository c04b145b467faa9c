#include "stage/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "stage/sdl/canvas.h"
#include "stage/sdl/pacing.h"
#include "stage/sdl/screenshot.h"

namespace stage::sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

std::string noDisplay(const std::string& reason) {
    return "no display available (" + reason + "); run with --headless to play without a window";
}

// Without a display SDL quietly picks a driver that draws nowhere, and the game would run
// unseen. Such a driver counts only when the user asked for it by name in SDL_VIDEODRIVER.
bool fellBackToInvisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return true;
    }
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") {
        return false;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
}

}  // namespace

std::unique_ptr<Window> Window::open(int width, int height, bool fullscreen, std::string& error) {
    if (SDL_Init(kSubsystems) != 0) {
        error = noDisplay(SDL_GetError());
        return nullptr;
    }
    if (fellBackToInvisible()) {
        error = noDisplay(std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() +
                          " video driver");
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // The full pixels of a high-density screen, and a window the user may resize: the game
    // lays out again for any size.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Partners", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        error = noDisplay(std::string("could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        // No usable graphics driver (a remote desktop, a bare virtual machine): draw on the CPU.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("could not draw in the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // From here the Window owns both, so that a failure below still releases them.
    std::unique_ptr<Window> opened(new Window(window, renderer));
    try {
        opened->painter_ = std::make_unique<Painter>(renderer);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // SDL keeps the screen awake by default, but a card table often sits waiting for the user.
    SDL_EnableScreenSaver();
    return opened;
}

Window::~Window() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

int Window::outputWidth() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, nullptr);
    return w;
}

int Window::outputHeight() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &h);
    return h;
}

const char* Window::driverName() const {
    return SDL_GetCurrentVideoDriver();
}

stage::Vec2 Window::atPixel(float x, float y) const {
    return {x, static_cast<float>(outputHeight()) - y};
}

double Window::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::scroll(Stage& stage, float x, float y, float dy) const {
    stage.queueScroll({x, static_cast<float>(outputHeight()) - y}, dy);
}

void Window::waitForInput(std::optional<double> seconds) {
    if (waited_) {
        return;
    }
    // The time the table waits is the time to draw the cards it will deal, a slice at a time
    // so that input is looked at between slices.
    constexpr double kDrawAheadSlice = 0.004;
    if (painter_->drawAhead(kDrawAheadSlice)) {
        return;
    }
    // The event is taken out, not only looked at: waiting with no event to fill makes SDL 2.26
    // leave a marker in its queue at every check, and the queue then grows while the table waits.
    SDL_Event event;
    std::optional<int> ms;
    if (seconds) {
        ms = static_cast<int>(std::ceil(*seconds * 1000));
    }
    if (waitForEvent(event, ms)) {
        waited_ = event;
    }
}

void Window::pushClick(stage::Vec2 point) {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(ww) / static_cast<float>(std::max(1, outputWidth()));
    const float sy = static_cast<float>(wh) / static_cast<float>(std::max(1, outputHeight()));
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(window_);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(point.x * sx);
    event.button.y = static_cast<Sint32>((static_cast<float>(outputHeight()) - point.y) * sy);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

bool Window::inputWaiting() const {
    SDL_PumpEvents();
    return waited_.has_value() ||
           SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) > 0;
}

std::optional<std::pair<int, int>> Window::takeNewOutputSize() {
    if (!std::exchange(resized_, false)) {
        return std::nullopt;
    }
    return std::pair{outputWidth(), outputHeight()};
}

std::optional<float> Window::displayDpi() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    // Some drivers answer with nonsense for a screen they know nothing about.
    if (diagonal < 50 || diagonal > 2000) {
        return std::nullopt;
    }
    return diagonal;
}

float Window::pixelRatio() const {
    int points = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    if (points <= 0) {
        return 1;
    }
    return std::max(1.0f, static_cast<float>(outputWidth()) / static_cast<float>(points));
}

void Window::pause(bool paused) {
    if (pauseListener_) {
        pauseListener_(paused);
    }
}

bool Window::pollInput(Stage& stage, bool& redraw) {
    bool running = true;
    SDL_Event event;
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(outputHeight()) / static_cast<float>(wh) : 1;
    // The event a wait took out comes first, then the ones that arrived after it.
    auto next = [&] {
        if (waited_) {
            event = *waited_;
            waited_.reset();
            return true;
        }
        return SDL_PollEvent(&event) != 0;
    };
    while (next()) {
        switch (event.type) {
            case SDL_APP_WILLENTERBACKGROUND:
                background_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        background_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        background_ = false;
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // What the painter drew and keeps was for the old size.
                        painter_->invalidate();
                        resized_ = true;
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        redraw = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse clicks; they are taken as finger events instead.
                if (dragging_ && event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    press_.up(stage, atPixel(static_cast<float>(event.button.x) * sx,
                                             static_cast<float>(event.button.y) * sy));
                }
                dragging_ = false;
                break;
            case SDL_MOUSEMOTION:
                // A drag scrolls what lies under it; touches arrive as finger motion instead.
                if (dragging_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                    scroll(stage, static_cast<float>(event.motion.x) * sx,
                           static_cast<float>(event.motion.y) * sy,
                           -static_cast<float>(event.motion.yrel) * sy);
                    press_.move(atPixel(static_cast<float>(event.motion.x) * sx,
                                        static_cast<float>(event.motion.y) * sy));
                }
                break;
            case SDL_FINGERMOTION:
                scroll(stage, event.tfinger.x * static_cast<float>(outputWidth()),
                       event.tfinger.y * static_cast<float>(outputHeight()),
                       -event.tfinger.dy * static_cast<float>(outputHeight()));
                if (event.tfinger.fingerId == pressingFinger_) {
                    press_.move(atPixel(event.tfinger.x * static_cast<float>(outputWidth()),
                                        event.tfinger.y * static_cast<float>(outputHeight())));
                }
                break;
            case SDL_FINGERUP:
                if (event.tfinger.fingerId == pressingFinger_) {
                    press_.up(stage, atPixel(event.tfinger.x * static_cast<float>(outputWidth()),
                                             event.tfinger.y * static_cast<float>(outputHeight())));
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0;
                int my = 0;
                SDL_GetMouseState(&mx, &my);
                const float notch = 0.05f * static_cast<float>(outputHeight());
                scroll(stage, static_cast<float>(mx) * sx, static_cast<float>(my) * sy,
                       -static_cast<float>(event.wheel.y) * notch);
                break;
            }
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
                // Escape on a desktop, Back on a phone: the screen's own back control.
                if ((event.key.keysym.sym == SDLK_ESCAPE ||
                     event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
                    !stage.back()) {
                    running = false;
                }
                switch (event.key.keysym.sym) {
                    case SDLK_LEFT:
                        stage.queueKey(Key::Left);
                        break;
                    case SDLK_RIGHT:
                        stage.queueKey(Key::Right);
                        break;
                    case SDLK_TAB:
                        stage.queueKey(Key::Next);
                        break;
                    case SDLK_h:
                        stage.queueKey(Key::Hint);
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                    case SDLK_SPACE:
                        stage.queueKey(Key::Press);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches also arrive as mouse clicks; they are taken as finger events instead.
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    dragging_ = true;
                    press_.down(stage, atPixel(static_cast<float>(event.button.x) * sx,
                                               static_cast<float>(event.button.y) * sy));
                }
                break;
            case SDL_FINGERDOWN:
                // The latest finger down is the one that presses.
                pressingFinger_ = event.tfinger.fingerId;
                press_.down(stage, atPixel(event.tfinger.x * static_cast<float>(outputWidth()),
                                           event.tfinger.y * static_cast<float>(outputHeight())));
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                painter_->dropTextures();
                break;
            default:
                break;
        }
    }
    return running;
}

void Window::present(const Stage& stage) {
    painter_->draw(stage);
    SDL_RenderPresent(renderer_);
    if (afterFirstPresent_) {
        std::exchange(afterFirstPresent_, nullptr)();
    }
    // At most 60 frames a second.
    holdFrameRate(lastPresent_);
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool Window::screenshot(const Stage& stage, std::vector<unsigned char>& png, std::string& error) {
    const int w = outputWidth();
    const int h = outputHeight();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return false;
    }
    painter_->draw(stage);
    // Read before presenting: afterwards the back buffer's content is undefined.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        error = std::string("could not read the window back: ") + SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer_);
    return encodePng(surface.get(), png, error);
}

}  // namespace stage::sdl
