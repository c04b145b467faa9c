#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <exception>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/frame_loop.h"
#include "app/help_address.h"
#include "app/main/options.h"
#include "app/main/output_file.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/simulator.h"
#include "app/sim/trace.h"
#include "stage/frame_driver.h"
#include "stage/headless/headless_platform.h"
#include "stage/layout_report.h"
#include "stage/log_text.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/sdl/window.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/timing.h"

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
// Without --seconds a headless run ends once the table waits for a tap; this bounds the wait
// for that, so that a table that never settles cannot hang the run.
constexpr long kHeadlessFrameLimit = 60L * 60 * 60;

// Passes over the frames, up to `most`, in which nothing is due; returns how many.
long passOverIdleFrames(stage::Stage& stage, long most) {
    const long idle = stage.nextWake() ? stage.idleFramesAhead(kHeadlessStep) : most;
    const int frames = static_cast<int>(std::min(idle, most));
    stage.advanceIdle(frames, kHeadlessStep);
    return frames;
}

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
    return table == nullptr || table->isShown(Dialog::Offer);
}

// Writes every visible object of the screen into the layout report and finishes it.
bool reportLayout(OutputFile& report, const stage::Stage& stage) {
    if (std::ostream* lines = report.stream()) {
        stage::writeLayoutReport(stage, *lines);
    }
    return report.finish();
}

// Writes the picture into the screenshot file and finishes it.
bool saveScreenshot(OutputFile& screenshot, bool drawn, const std::vector<unsigned char>& png,
                    const std::string& error, const std::string& path) {
    if (!drawn) {
        std::cerr << "partners: could not draw the screenshot for " << stage::logText(path) << ": "
                  << error << '\n';
        return false;
    }
    screenshot.stream()->write(reinterpret_cast<const char*>(png.data()),
                               static_cast<std::streamsize>(png.size()));
    return screenshot.finish();
}

int runSimulation(const Options& o, std::uint32_t seed, std::ostream& out) {
    OutputFile trace(o.trace, "the trace");
    if (!trace.open()) {
        return 1;
    }
    SimulationOptions options;
    options.games = *o.simulate;
    options.seed = seed;
    options.trace = trace.stream();
    options.dataFolder = o.dataDir;
    options.seats = o.seats;
    options.paired = o.paired;
    options.variant = o.rules;
    const SimulationSummary summary = simulate(options);
    if (options.trace != nullptr) {
        writeTraceEnd(*options.trace, summary.games);
    }
    if (!trace.finish()) {
        return 1;
    }
    if (!summary.keepingTrouble.empty()) {
        std::cerr << "partners: " << summary.keepingTrouble << '\n';
    }
    out << "seed: " << seed << '\n';
    printSummary(out, summary);
    if (o.stats) {
        out << "max RSS: " << peakResidentKiB() << " KiB\n";
    }
    return 0;
}

int runHeadless(const Options& o, std::uint32_t seed, const AppSettings& settings,
                std::ostream& out) {
    OutputFile screenshot(o.screenshot, "the screenshot");
    OutputFile layout(o.layoutReport, "the layout report");
    OutputFile traceFile(o.trace, "the trace");
    if (!screenshot.open() || !layout.open() || !traceFile.open()) {
        return 1;
    }
    stage::HeadlessPlatform platform(/*echoLog=*/true);
    if (!o.continueGame) {
        platform.log("seed " + std::to_string(seed));
    }
    App app(platform, seed, o.width, o.height, settings, o.continueGame ? kContinueScreen : "Game");
    std::optional<JsonTrace> trace;
    if (traceFile.stream() != nullptr) {
        trace.emplace(*traceFile.stream());
        app.setTableObserver(&*trace);
    }
    SeatOnePlayer player;
    auto step = [&] {
        if (o.autoplay) {
            player.act(app);
        }
        app.frame(kHeadlessStep);
    };
    // Without --seconds the built-in player plays the game at the table to its end; a table
    // left to the user runs until it waits for a tap.
    auto goesOn = [&] {
        if (o.autoplay) {
            return app.table() != nullptr && !app.table()->GameOver;
        }
        return app.stage().nextWake().has_value();
    };
    if (o.seconds) {
        const auto frames = static_cast<long>(std::llround(*o.seconds / kHeadlessStep));
        for (long f = 0; f < frames; ++f) {
            if (!o.autoplay && !app.stage().tapsPending()) {
                // A table left to the user waits: the frames before anything is due are passed
                // over, as the simulator passes them, to the last, which is drawn.
                f += passOverIdleFrames(app.stage(), frames - f - 1);
            }
            step();
        }
    } else {
        long f = 0;
        do {
            step();
        } while (goesOn() && ++f < kHeadlessFrameLimit);
    }
    app.saveGame();
    if (trace) {
        trace->writeEnd(trace->gamesEnded());
        if (!traceFile.finish()) {
            return 1;
        }
    }
    if (!reportLayout(layout, app.stage())) {
        return 1;
    }
    if (!o.screenshot.empty()) {
        std::vector<unsigned char> png;
        std::string error;
        const bool drawn = stage::sdl::drawScreenshot(app.stage(), png, error);
        if (!saveScreenshot(screenshot, drawn, png, error, o.screenshot)) {
            return 1;
        }
    }
    if (o.stats) {
        out << "max RSS: " << peakResidentKiB() << " KiB\n";
    }
    return 0;
}

int runWindow(const Options& o, std::uint32_t seed, AppSettings settings, std::ostream& out) {
    OutputFile screenshot(o.screenshot, "the screenshot");
    OutputFile frameTimes(o.frameTimes, "the frame times");
    OutputFile layout(o.layoutReport, "the layout report");
    if (!screenshot.open() || !frameTimes.open() || !layout.open()) {
        return 1;
    }
    std::string error;
    auto window = stage::sdl::Window::open(o.width, o.height, o.fullscreen, error);
    if (!window) {
        std::cerr << "partners: " << error << '\n';
        return 1;
    }
    if (const auto dpi = window->displayDpi()) {
        settings.displayDpi = *dpi;
    }
    // The window's own density, unless the command line asks to be laid out as another's.
    settings.pixelRatio = o.pixelRatio.value_or(window->pixelRatio());
    // A frame that the player sees waits for no whole decision of a Strong seat.
    settings.thinkingPerFrame = timing::thinkingPerFrame;
    stage::sdl::SdlPlatform platform(o.mute);
    platform.log("seed " + std::to_string(seed));
    AppSettings kept = settings;
    if (kept.dataFolder.empty()) {
        kept.dataFolder = platform.dataFolder();
    }
    window->onPause([&platform](bool paused) { platform.pause(paused); });
    window->afterFirstPresent([&platform, &o, &out] {
        if (o.exitAfterFirstFrame) {
            // The moment itself, not a duration: the one timing the start-up knows when the
            // process was launched, which this process cannot know as exactly. Taken before
            // the work that waits for the first picture, which a run that ends here skips.
            out << "first frame presented at " << std::fixed << std::setprecision(6)
                << wallClockSeconds() << '\n';
            return;
        }
        platform.openAudio();
    });
    App app(platform, seed, window->outputWidth(), window->outputHeight(), kept,
            o.continueGame ? kContinueScreen : "Menu");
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
    MeasuredWindow measured(*window, app, frameTimes.stream(), o.exitAfterFirstFrame);
    const FrameLoopCounts counts = runFrameLoop(app, measured, o.seconds, autotap);
    app.saveGame();
    if (!frameTimes.finish()) {
        return 1;
    }
    if (o.stats) {
        out << "frames presented: " << counts.frames << ", waits: " << counts.waits
            << ", max RSS: " << peakResidentKiB() << " KiB\n";
    }
    if (!reportLayout(layout, app.stage())) {
        return 1;
    }
    if (!o.screenshot.empty()) {
        std::vector<unsigned char> png;
        const bool drawn = window->screenshot(app.stage(), png, error);
        if (!saveScreenshot(screenshot, drawn, png, error, o.screenshot)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const std::uint32_t seed = seedFrom(options);
    std::ostringstream out;
    int status = 1;
    try {
        if (options.simulate) {
            status = runSimulation(options, seed, out);
        } else {
            AppSettings settings;
            settings.helpDocumentAddress =
                helpDocumentAddress(options.helpUrl, programDirectory(argv[0]));
            settings.ads = options.ads == "off" ? AdsMode::Off : AdsMode::Local;
            // A headless run keeps files only where it is told to, never among the player's own.
            settings.dataFolder = options.dataDir;
            settings.largePrintForRun = options.largePrint;
            settings.rulesForRun = options.rules;
            settings.pixelRatio = options.pixelRatio.value_or(1.0f);
            status = options.headless ? runHeadless(options, seed, settings, out)
                                      : runWindow(options, seed, settings, out);
        }
    } catch (const std::exception& e) {
        std::cerr << "partners: " << e.what() << '\n';
    }
    // What was printed before a failure still goes out: a summary of games that ran is true.
    return writeStandardOutput(out.str()) ? status : 1;
}
