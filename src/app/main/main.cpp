#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>

#include "app/app.h"
#include "app/frame_loop.h"
#include "app/help_address.h"
#include "app/main/options.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/simulator.h"
#include "stage/headless/headless_platform.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/sdl/window.h"
#include "stage/stage.h"

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
// Without --seconds a headless run ends once the table waits for a tap; this bounds the wait
// for that, so that a table that never settles cannot hang the run.
constexpr long kHeadlessFrameLimit = 60L * 60 * 60;

std::uint32_t seedFrom(const Options& o) {
    if (o.seed) {
        return *o.seed;
    }
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                      std::chrono::system_clock::now().time_since_epoch().count());
}

int runSimulation(const Options& o, std::uint32_t seed) {
    std::ofstream trace;
    if (!o.trace.empty()) {
        trace.open(o.trace);
        if (!trace) {
            std::cerr << "partners: cannot write the trace to " << o.trace << '\n';
            return 1;
        }
    }
    SimulationOptions options;
    options.games = *o.simulate;
    options.seed = seed;
    options.trace = trace.is_open() ? &trace : nullptr;
    const SimulationSummary summary = simulate(options);
    std::cout << "seed: " << seed << '\n';
    printSummary(std::cout, summary);
    if (!summary.finished) {
        std::cerr << "partners: a game did not end; replay it with --seed " << seed << '\n';
        return 1;
    }
    return 0;
}

int runHeadless(const Options& o, std::uint32_t seed, const AppSettings& settings) {
    stage::HeadlessPlatform platform(/*echoLog=*/true);
    platform.log("seed " + std::to_string(seed));
    App app(platform, seed, o.width, o.height, settings);
    SeatOnePlayer player;
    auto step = [&] {
        if (o.autoplay) {
            player.act(app);
        }
        app.frame(kHeadlessStep);
    };
    if (o.seconds) {
        const auto frames = static_cast<long>(std::llround(*o.seconds / kHeadlessStep));
        for (long f = 0; f < frames; ++f) {
            step();
        }
    } else {
        long f = 0;
        do {
            step();
        } while (app.stage().nextWake() && ++f < kHeadlessFrameLimit);
    }
    if (!o.screenshot.empty()) {
        std::string error;
        if (!stage::sdl::writeScreenshot(app.stage(), o.screenshot, error)) {
            std::cerr << "partners: could not write " << o.screenshot << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}

int runWindow(const Options& o, std::uint32_t seed, const AppSettings& settings) {
    std::string error;
    auto window = stage::sdl::Window::open(o.width, o.height, o.fullscreen, error);
    if (!window) {
        std::cerr << "partners: " << error << '\n';
        return 1;
    }
    stage::sdl::SdlPlatform platform;
    platform.log("seed " + std::to_string(seed));
    App app(platform, seed, window->outputWidth(), window->outputHeight(), settings, "Menu");
    SeatOnePlayer player;
    std::function<void()> autotap;
    if (o.autotap) {
        // The player clicks only when the game has taken its last click.
        autotap = [&] {
            if (!window->inputWaiting() && !app.stage().tapsPending()) {
                if (const auto at = player.nextTap(app)) {
                    window->pushClick(*at);
                }
            }
        };
    }
    runFrameLoop(app, *window, o.seconds, autotap);
    if (!o.screenshot.empty() && !window->saveScreenshot(app.stage(), o.screenshot, error)) {
        std::cerr << "partners: could not write " << o.screenshot << ": " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const std::uint32_t seed = seedFrom(options);
    try {
        if (options.simulate) {
            return runSimulation(options, seed);
        }
        AppSettings settings;
        settings.helpDocumentAddress =
            helpDocumentAddress(options.helpUrl, programDirectory(argv[0]));
        settings.ads = options.ads == "off" ? AdsMode::Off : AdsMode::Local;
        return options.headless ? runHeadless(options, seed, settings)
                                : runWindow(options, seed, settings);
    } catch (const std::exception& e) {
        std::cerr << "partners: " << e.what() << '\n';
        return 1;
    }
}
