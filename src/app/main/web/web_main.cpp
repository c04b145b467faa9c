// The game in a browser page: the same app and frame loop as the desktop window, one frame
// step at a time from the page's own frames.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/accessible_table.h"
#include "app/app.h"
#include "app/frame_loop.h"
#include "app/main/web/page_state.h"
#include "app/sim/seat_one_player.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/sdl/web/accessible_layer.h"
#include "stage/sdl/web/browser.h"
#include "stage/sdl/web/media_queries.h"
#include "stage/sdl/web/page_colour.h"
#include "stage/sdl/window.h"
#include "table/game_manager.h"
#include "table/timing.h"

namespace {

namespace browser = stage::sdl::browser;

// Everything a run keeps, alive from the start until the page goes.
struct Game {
    std::unique_ptr<stage::sdl::Window> window;
    stage::sdl::SdlPlatform platform{/*mute=*/false};
    std::unique_ptr<App> app;
    std::unique_ptr<FrameLoop> loop;
    SeatOnePlayer player;  // only to tell the browser test where it would tap
    bool firstFrameShown = false;
    PageRun run;  // only for the browser test, too
    // The screen reader's layer, once the page has asked for it: what it hears of the table,
    // and the buttons it shows now.
    std::unique_ptr<TableAnnouncer> announcer;
    std::vector<AccessibleControl> readerControls;
    std::vector<AccessibleParagraph> readerText;
    stage::Color pageColour = stage::kFeltCloth;  // as the page's own style sheet has it
};

// Enough to find the frames that followed a tap the browser test made a moment before.
constexpr std::size_t kPresentsKept = 32;

std::unique_ptr<Game> game;

void keepLatest(std::vector<double>& times, double now) {
    if (times.size() == kPresentsKept) {
        times.erase(times.begin());
    }
    times.push_back(now);
}

// The page around the canvas in the felt's colour, when the player has changed the felt.
void keepPageColour(Game& g) {
    const stage::Color tint = feltTint(g.app->settings().felt, g.app->settings().deviceDark);
    const auto times = [](std::uint8_t cloth, std::uint8_t t) {
        return static_cast<std::uint8_t>(cloth * t / 255);
    };
    const stage::Color colour{times(stage::kFeltCloth.r, tint.r),
                              times(stage::kFeltCloth.g, tint.g),
                              times(stage::kFeltCloth.b, tint.b), 255};
    if (colour != g.pageColour) {
        g.pageColour = colour;
        browser::setPageColour(colour);
    }
}

// After each frame step, while the reader's layer is on: what was said, and the buttons and the
// text to read when they changed.
void keepReaderLayer(Game& g) {
    if (!g.announcer) {
        return;
    }
    g.announcer->frame();
    for (const std::string& line : g.announcer->take()) {
        browser::announce(line);
    }
    std::vector<AccessibleControl> controls = accessibleControls(*g.app);
    if (controls != g.readerControls) {
        g.readerControls = std::move(controls);
        std::vector<browser::AccessibleButton> buttons;
        for (const AccessibleControl& c : g.readerControls) {
            buttons.push_back({c.name});
        }
        browser::showAccessibleButtons(buttons);
    }
    std::vector<AccessibleParagraph> text = accessibleText(*g.app);
    if (text != g.readerText) {
        g.readerText = std::move(text);
        std::vector<browser::AccessibleParagraph> paragraphs;
        for (const AccessibleParagraph& p : g.readerText) {
            paragraphs.push_back({p.heading, p.text});
        }
        browser::showAccessibleText(paragraphs);
    }
}

// A seed in the page's address (?seed=3) replays a game, as --seed does on the desktop;
// otherwise one from the clock.
std::uint32_t seedFromPage() {
    const std::string asked = browser::pageParameter("seed");
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(asked.data(), asked.data() + asked.size(), seed);
    if (!asked.empty() && error == std::errc() && end == asked.data() + asked.size()) {
        return seed;
    }
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void start() {
    std::string error;
    const auto [width, height] = browser::canvasSize();
    game = std::make_unique<Game>();
    game->window = stage::sdl::Window::open(width, height, /*fullscreen=*/false, error);
    if (!game->window) {
        browser::failed(error);
        return;
    }
    Game& g = *game;
    g.platform.log("canvas " + std::to_string(g.window->outputWidth()) + "x" +
                   std::to_string(g.window->outputHeight()));
    g.window->onPause([&g](bool paused) { g.platform.pause(paused); });
    g.window->afterFirstPresent([&g] {
        g.firstFrameShown = true;
        browser::firstFrameShown();
    });
    AppSettings settings;
    // Before any settings.json: a browser that asks for less motion has it from the start.
    settings.reduceMotion = browser::prefersReducedMotion();
    // What the felt's "Auto" follows.
    settings.deviceDark = browser::prefersDarkColours();
    settings.helpDocumentAddress = browser::besidePage("help.html");
    // The page's persistent folder, loaded before the start.
    settings.dataFolder = g.platform.dataFolder();
    // One layout point is one CSS pixel of the page, whatever its devicePixelRatio.
    settings.pixelRatio = g.window->pixelRatio();
    // A phone's frame waits for no whole decision of a Strong seat.
    settings.thinkingPerFrame = timing::thinkingPerFrame;
    const std::uint32_t seed = seedFromPage();
    g.platform.log("seed " + std::to_string(seed));
    g.app = std::make_unique<App>(g.platform, seed, g.window->outputWidth(),
                                  g.window->outputHeight(), settings, "Menu");
    g.loop = std::make_unique<FrameLoop>(*g.app, *g.window);
    browser::answerPage(
        [&g] {
            g.run.clipsHeard = g.platform.clipsHeard();
            g.run.cardsDrawnInFrames = g.window->cardsDrawnInFrames();
            return describePage(*g.app, g.player, g.run);
        },
        [&g] { return takeBack(*g.app); });
    browser::offerAccessibleLayer(
        [&g] {
            g.announcer = std::make_unique<TableAnnouncer>(*g.app);
            g.app->setTableObserver(g.announcer.get());
        },
        [&g](std::size_t index) {
            if (index < g.readerControls.size()) {
                g.app->stage().choose(g.readerControls[index].tag);
            }
        });
    // The clips are made a step at a time, so the page's frames go on until they are in.
    browser::stayAwakeWhile([&g] { return g.firstFrameShown && !g.platform.audioSettled(); });
    browser::runFrames([&g] {
        try {
            // Once the first frame is up, the audio opens and its clips are made, one a step.
            if (g.firstFrameShown) {
                g.platform.openAudio();
            }
            const long frames = g.loop->counts().frames;
            const long thought = g.app->table() != nullptr ? g.app->table()->framesThought : 0;
            const bool more = g.loop->step();
            // The frames in which a Strong seat's answer was worked out, for the figures.
            if (const GameManager* table = g.app->table(); table != nullptr) {
                if (table->framesThought != thought) {
                    keepLatest(g.run.thought, browser::pageMilliseconds());
                }
                g.run.thinkingLongestMs = 1000 * table->longestThinking;
                g.run.answersInOneGo = table->answersInOneGo();
            }
            if (g.loop->counts().frames != frames) {
                keepLatest(g.run.presented, browser::pageMilliseconds());
            }
            keepReaderLayer(g);
            keepPageColour(g);
            return more;
        } catch (const std::exception& e) {
            browser::failed(e.what());
            return false;
        }
    });
}

}  // namespace

int main() {
    // The saved files are read before the game starts, so that it finds them as on a disk.
    stage::sdl::browser::loadDataFolder([] {
        try {
            start();
        } catch (const std::exception& e) {
            browser::failed(e.what());
        }
    });
    return 0;
}
