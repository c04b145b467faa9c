#include "app/main/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 7680;

// "WxH" with both sides in range, or a message saying what is wrong.
std::string parseSize(const std::string& text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) {
        return "expected WxH such as 1280x800, got '" + text + "'";
    }
    if (w < kMinSide || w > kMaxSide || h < kMinSide || h > kMaxSide) {
        return "each side must be between " + std::to_string(kMinSide) + " and " +
               std::to_string(kMaxSide) + " pixels, got '" + text + "'";
    }
    width = w;
    height = h;
    return {};
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{
        "Partners: a four-seat trick-taking card game. You and your partner opposite "
        "play against the two computer players at your sides.",
        "partners"};
    std::string size = "1280x800";
    std::uint32_t seed = 0;
    double seconds = 0;
    cli.add_option("--size", size, "Window or screen size in pixels, WxH (each 320 to 7680)")
        ->default_str("1280x800");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the game's random numbers, to replay a game");
    cli.add_flag("--headless", o.headless, "Run without a window on a fixed 1/60 s frame step");
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Run S seconds of game time, then exit")
            ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", o.screenshot, "At exit, write the current frame as a PNG file");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the whole screen");
    int games = 0;
    auto* simulateOption =
        cli.add_option("--simulate", games, "Play N whole games headless and print a summary")
            ->check(CLI::PositiveNumber);
    cli.add_option("--trace", o.trace, "With --simulate: write every event as JSON Lines")
        ->needs(simulateOption);
    cli.add_flag("--autoplay", o.autoplay, "With --headless: the built-in player takes seat 1");
    cli.add_flag("--mute", o.mute, "Play without sound");
    auto* autotapOption = cli.add_flag(
        "--autotap", o.autotap,
        "With a window: the built-in player plays your seat by clicking, as you would");
    cli.add_flag("--autotap-menu-only", o.autotapMenuOnly,
                 "With a window: the built-in player clicks Play and declines the advertisement "
                 "offer, then leaves the table waiting for you")
        ->excludes(autotapOption);
    cli.add_flag("--stats", o.stats,
                 "At exit, print the frames presented, the waits for input and the peak resident "
                 "memory (without a window: only the memory)");
    cli.add_option("--frame-times", o.frameTimes,
                   "With a window: write one line per presented frame to FILE: the screen, its "
                   "clock in seconds, and the CPU milliseconds the main thread spent on the frame");
    cli.add_flag("--exit-after-first-frame", o.exitAfterFirstFrame,
                 "With a window: exit once the first frame is presented, printing the wall-clock "
                 "time it was presented at (seconds since 1970), to time the start-up");
    cli.add_option("--ads", o.ads, "Advertisements: local (a stand-in) or off")
        ->check(CLI::IsMember({"local", "off"}))
        ->default_str("local");
    cli.add_flag("--large-print", o.largePrint, "Every text 1.3 times larger");
    cli.add_option("--layout-report", o.layoutReport,
                   "At exit, write every visible object of the screen to FILE as JSON Lines, in "
                   "drawing order: tag, kind, rectangle, text and dialog");
    cli.add_option("--help-url", o.helpUrl,
                   "Address of the help document (http, https or file); also PARTNERS_HELP_URL");

    try {
        cli.parse(argc, argv);
        if (const std::string problem = parseSize(size, o.width, o.height); !problem.empty()) {
            throw CLI::ValidationError("--size", problem);
        }
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        std::exit(0);
    } catch (const CLI::ParseError& e) {
        const std::string usage =
            "usage: partners [--size WxH] [--seed N] [--headless [--autoplay]] [--seconds S] "
            "[--screenshot FILE] [--layout-report FILE] [--fullscreen] [--mute] [--large-print] "
            "[--ads local|off] [--help-url URL] "
            "[--simulate N [--trace FILE]] [--help]";
        std::cerr << "partners: " << e.what() << '\n' << usage << '\n';
        std::exit(2);
    }
    if (seedOption->count() > 0) {
        o.seed = seed;
    }
    if (secondsOption->count() > 0) {
        o.seconds = seconds;
    }
    if (simulateOption->count() > 0) {
        o.simulate = games;
    }
    return o;
}
