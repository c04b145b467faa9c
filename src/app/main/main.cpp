#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <exception>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <utility>

#include "app/app.h"
#include "app/frame_loop.h"
#include "app/help_address.h"
#include "app/main/options.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/simulator.h"
#include "stage/frame_driver.h"
#include "stage/headless/headless_platform.h"
#include "stage/layout_report.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/sdl/window.h"
#include "stage/stage.h"
#include "table/game_manager.h"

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

// The peak resident memory of the process so far, in KiB (Linux counts ru_maxrss in KiB).
long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double wallClockSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The calling thread's CPU time: a frame's cost without the sleep that caps the frame rate, and
// without the audio thread's.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Stands between the frame loop and the window to measure the loop from outside, since the loop
// must not know it is measured: it times each frame for --frame-times and ends the loop for
// --exit-after-first-frame.
class MeasuredWindow : public stage::FrameDriver {
  public:
    MeasuredWindow(stage::sdl::Window& window, App& app, std::ostream* frameTimes,
                   bool exitAfterFirstFrame)
        : window_(window),
          app_(app),
          frameTimes_(frameTimes),
          exitAfterFirstFrame_(exitAfterFirstFrame),
          frameStart_(threadCpuSeconds()) {}

    double now() override { return window_.now(); }
    bool pollInput(stage::Stage& stage, bool& redraw) override {
        return !(exitAfterFirstFrame_ && presented_) && window_.pollInput(stage, redraw);
    }
    bool inBackground() const override { return window_.inBackground(); }
    void waitForInput(std::optional<double> seconds) override {
        window_.waitForInput(seconds);
        // A frame's cost begins when the loop wakes, not when it went to sleep.
        frameStart_ = threadCpuSeconds();
    }
    void present(const stage::Stage& stage) override {
        window_.present(stage);
        presented_ = true;
        if (frameTimes_ != nullptr) {
            const double end = threadCpuSeconds();
            *frameTimes_ << app_.screenName() << ' ' << stage.now() << ' '
                         << (end - frameStart_) * 1000 << '\n';
            frameStart_ = end;
        }
    }
    void pause(bool paused) override { window_.pause(paused); }
    std::optional<std::pair<int, int>> takeNewOutputSize() override {
        return window_.takeNewOutputSize();
    }

  private:
    stage::sdl::Window& window_;
    App& app_;
    std::ostream* frameTimes_;
    bool exitAfterFirstFrame_;
    bool presented_ = false;
    double frameStart_;
};

// What --autotap-menu-only leaves to the built-in player: the menu, and the advertisement offer
// that greets a new table.
bool beforeTheTable(App& app) {
    GameManager* table = app.table();
    return table == nullptr || app.stage().find("adPanel").position() == table->centre();
}

// Writes --layout-report's file when one was asked for; says so in one line when it cannot.
bool reportLayout(const Options& o, const stage::Stage& stage) {
    std::string error;
    if (!o.layoutReport.empty() && !stage::writeLayoutReport(stage, o.layoutReport, error)) {
        std::cerr << "partners: could not write the layout report: " << error << '\n';
        return false;
    }
    return true;
}

// Opens `path` for writing when one was given; says so in one line when it cannot.
bool openOutput(std::ofstream& out, const std::string& path, const char* what) {
    if (path.empty()) {
        return true;
    }
    out.open(path);
    if (!out) {
        std::cerr << "partners: cannot write " << what << " to " << path << '\n';
        return false;
    }
    return true;
}

int runSimulation(const Options& o, std::uint32_t seed) {
    std::ofstream trace;
    if (!openOutput(trace, o.trace, "the trace")) {
        return 1;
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
    if (o.stats) {
        std::cout << "max RSS: " << peakResidentKiB() << " KiB\n";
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
    if (!reportLayout(o, app.stage())) {
        return 1;
    }
    if (!o.screenshot.empty()) {
        std::string error;
        if (!stage::sdl::writeScreenshot(app.stage(), o.screenshot, error)) {
            std::cerr << "partners: could not write " << o.screenshot << ": " << error << '\n';
            return 1;
        }
    }
    if (o.stats) {
        std::cout << "max RSS: " << peakResidentKiB() << " KiB\n";
    }
    return 0;
}

int runWindow(const Options& o, std::uint32_t seed, AppSettings settings) {
    std::string error;
    auto window = stage::sdl::Window::open(o.width, o.height, o.fullscreen, error);
    if (!window) {
        std::cerr << "partners: " << error << '\n';
        return 1;
    }
    if (const auto dpi = window->displayDpi()) {
        settings.displayDpi = *dpi;
    }
    stage::sdl::SdlPlatform platform(o.mute);
    platform.log("seed " + std::to_string(seed));
    window->onPause([&platform](bool paused) { platform.pause(paused); });
    window->afterFirstPresent([&platform, &o] {
        if (o.exitAfterFirstFrame) {
            // The moment itself, not a duration: the one timing the start-up knows when the
            // process was launched, which this process cannot know as exactly. Taken before
            // the work that waits for the first picture, which a run that ends here skips.
            std::cout << "first frame presented at " << std::fixed << std::setprecision(6)
                      << wallClockSeconds() << '\n';
            return;
        }
        platform.openAudio();
    });
    App app(platform, seed, window->outputWidth(), window->outputHeight(), settings, "Menu");
    SeatOnePlayer player;
    std::function<void()> autotap;
    if (o.autotap || o.autotapMenuOnly) {
        // The player clicks only when the game has taken its last click.
        autotap = [&] {
            if (o.autotapMenuOnly && !beforeTheTable(app)) {
                return;
            }
            if (!window->inputWaiting() && !app.stage().tapsPending()) {
                if (const auto at = player.nextTap(app)) {
                    window->pushClick(*at);
                }
            }
        };
    }
    std::ofstream frameTimes;
    if (!openOutput(frameTimes, o.frameTimes, "the frame times")) {
        return 1;
    }
    MeasuredWindow measured(*window, app, frameTimes.is_open() ? &frameTimes : nullptr,
                            o.exitAfterFirstFrame);
    const FrameLoopCounts counts = runFrameLoop(app, measured, o.seconds, autotap);
    if (o.stats) {
        std::cout << "frames presented: " << counts.frames << ", waits: " << counts.waits
                  << ", max RSS: " << peakResidentKiB() << " KiB\n";
    }
    if (!reportLayout(o, app.stage())) {
        return 1;
    }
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
        settings.largePrint = options.largePrint;
        return options.headless ? runHeadless(options, seed, settings)
                                : runWindow(options, seed, settings);
    } catch (const std::exception& e) {
        std::cerr << "partners: " << e.what() << '\n';
        return 1;
    }
}
