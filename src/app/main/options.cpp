/*
 * Turns the command line into the Options that main runs on, or ends the process: status 0 after
 * printing the help, 2 after a complaint on standard error. Options with a syntax of their own are
 * first taken as plain text, then handed to small parsers that return an empty string on success
 * and a message otherwise. The first message stops the later value checks, so a check may rely on
 * what an earlier one has filled in. Combinations of options are judged last, by which options
 * were typed and not by their values.
 */
#include "app/main/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "stage/log_text.h"

namespace {

// Bounds for a side in pixels; the lower one also serves in pointsTooFew as the least number of
// points.
constexpr int kMinSide = 320;
constexpr int kMaxSide = 7680;
// At the headless step of 1/60 s this is 600 million frames, which still fits the int that the
// idle-frame skipping in main.cpp casts to. The message in parseSeconds writes the limit out in
// digits, so the two must change together.
constexpr double kMaxSeconds = 1e7;          // some four months of game time
// Must stay within an int, since parseOptions casts the count to one.
constexpr long long kMaxGames = 1000000000;  // some ten days of simulating
// The largest value of 32 unsigned bits, so the cast to std::uint32_t in parseOptions loses
// nothing.
constexpr long long kMaxSeed = 4294967295;
// A desktop's point is at least a pixel; the densest phones have four to a point.
constexpr double kMinPixelRatio = 1;
constexpr double kMaxPixelRatio = 4;

// A whole number of digits alone, no sign, no spaces, up to `max`; -1 when it is not one.
long long wholeNumber(const std::string& text, long long max) {
    // Eighteen digits are at most 999999999999999999, which fits a long long, so std::stoll below
    // cannot throw. Leading zeros are taken ("007" is 7) but count towards the eighteen.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const long long value = std::stoll(text);
    return value <= max ? value : -1;
}

// "WxH" with both sides in range, or a message saying what is wrong.
std::string parseSize(const std::string& text, int& width, int& height) {
    // Without an x the first substr takes the whole text and the height becomes -1. In
    // "1280x800x2" the height's text is "800x2", which is not all digits, so that is -1 too.
    const auto x = text.find_first_of("xX");
    const long long w = wholeNumber(text.substr(0, x), kMaxSide);
    const long long h = x == std::string::npos ? -1 : wholeNumber(text.substr(x + 1), kMaxSide);
    const std::string range =
        "from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
    // The -1 of a malformed or too large number lies below the minimum, so this one comparison
    // refuses bad syntax and both ends of the range. The outputs are written only after it.
    if (w < kMinSide || h < kMinSide) {
        return "--size must be WxH such as 1280x800, each side a whole number " + range +
               ", got '" + text + "'";
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

// Reads the whole text as a decimal number, so "1e3" and "0.5" are taken; `seconds` is left alone
// on failure.
std::string parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    errno = 0;
    // Empty text becomes NAN without calling strtod, which leaves `end` null.
    const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    // The order matters: isfinite comes first, so the null `end` of an empty text is never
    // dereferenced. It also refuses the "inf" and "nan" that strtod accepts. errno tells of a
    // value out of double's range, and *end of anything left over, such as the s in "10s".
    if (!std::isfinite(value) || errno != 0 || *end != '\0' || value < 0 || value > kMaxSeconds) {
        return "--seconds must be a number from 0 to 10000000, got '" + text + "'";
    }
    seconds = value;
    return {};
}

// Works as parseSeconds does, with the same need to test isfinite before `end` is read. The value
// is compared as a double and narrowed to float only once accepted.
std::string parsePixelRatio(const std::string& text, float& ratio) {
    char* end = nullptr;
    errno = 0;
    const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    if (!std::isfinite(value) || errno != 0 || *end != '\0' || value < kMinPixelRatio ||
        value > kMaxPixelRatio) {
        return "--pixel-ratio must be a number from 1 to 4 (pixels per point), got '" + text + "'";
    }
    ratio = static_cast<float>(value);
    return {};
}

// The screen in points must still be one the game lays out for: the smallest side it opens at.
std::string pointsTooFew(int width, int height, float ratio, const std::string& typed) {
    // The shorter side decides. With 1280x800, a ratio of 2 leaves 400 points and passes; 3 leaves
    // about 267 and is refused.
    const float least = static_cast<float>(std::min(width, height)) / ratio;
    // Half a point of slack lets a size through that rounds to the minimum: 959 pixels at 3 are
    // 319.67 points and pass, 958 are 319.33 and do not.
    if (least + 0.5f < static_cast<float>(kMinSide)) {
        return "--size over --pixel-ratio must leave each side at least " +
               std::to_string(kMinSide) + " points, got " + std::to_string(width) + "x" +
               std::to_string(height) + " pixels at " + typed + " pixels a point";
    }
    return {};
}

// Options that need a window, and why each is refused without one.
struct WindowOnly {
    const char* name;
    // Continues the sentence after the option's name: "--mute silences a window's sound, and
    // --headless has none".
    const char* what;
};
// Each name must be spelled as parseOptions registers it, because cli.count throws for an option
// the parser does not know. The same holds for kNotSimulated.
constexpr WindowOnly kWindowOnly[] = {
    {"--fullscreen", "fills a window"},
    {"--mute", "silences a window's sound"},
    {"--autotap", "clicks in a window"},
    {"--autotap-menu-only", "clicks in a window"},
    {"--frame-times", "times a window's frames"},
    {"--exit-after-first-frame", "times a window's start-up"},
    {"--help-url", "is opened from a window's help screen"},
};

// What a simulation plays without, so that asking for it would be ignored.
struct NotSimulated {
    const char* name;
    const char* why;
};
constexpr NotSimulated kNotSimulated[] = {
    {"--screenshot", "a simulation draws nothing"},
    {"--layout-report", "a simulation draws nothing"},
    {"--large-print", "a simulation draws nothing"},
    {"--pixel-ratio", "a simulation draws nothing"},
    {"--size", "a simulation draws nothing"},
    {"--seconds", "a simulation plays whole games"},
    {"--ads", "the built-in player declines every advertisement"},
};

// The first combination that cannot work, in one line; empty when there is none.
std::string refusedCombination(const CLI::App& cli) {
    // Counts tell whether an option was typed, so even one given its default value is refused:
    // --size 1280x800 with --simulate is an error.
    const bool simulate = cli.count("--simulate") > 0;
    const bool headless = cli.count("--headless") > 0;
    if (simulate) {
        for (const NotSimulated& o : kNotSimulated) {
            if (cli.count(o.name) > 0) {
                return std::string(o.name) + " cannot be used with --simulate: " + o.why;
            }
        }
    }
    // --simulate and --headless may be given together; the message then names --simulate.
    if (simulate || headless) {
        for (const WindowOnly& o : kWindowOnly) {
            if (cli.count(o.name) > 0) {
                return std::string(o.name) + " " + o.what + ", and " +
                       (simulate ? "--simulate" : "--headless") + " has none";
            }
        }
    }
    // A trace is of the games the built-in player plays: elsewhere it would stay empty.
    if (cli.count("--trace") > 0 && !simulate && !(headless && cli.count("--autoplay") > 0)) {
        return "--trace needs --simulate or --headless --autoplay: only games the built-in "
               "player plays are traced";
    }
    // Both shape how a simulation seats its players, and a headless run reads neither, so
    // --headless does not satisfy them.
    for (const char* only : {"--seats", "--paired"}) {
        if (cli.count(only) > 0 && !simulate) {
            return std::string(only) + " needs --simulate: it seats the players of a simulation";
        }
    }
    // A kept game carries its rules and seed with it, so an option that would set either is
    // refused rather than silently ignored.
    if (cli.count("--continue") > 0) {
        for (const char* rule : {"--points-to-win", "--dealer-names", "--no-alone"}) {
            if (cli.count(rule) > 0) {
                return std::string(rule) +
                       " cannot be used with --continue: the kept game brings its own rules";
            }
        }
        if (simulate) {
            return "--continue cannot be used with --simulate: a simulation plays new games";
        }
        if (cli.count("--seed") > 0) {
            return "--seed cannot be used with --continue: the kept game brings its own";
        }
    }
    if (cli.count("--autoplay") > 0 && !headless && !simulate) {
        return "--autoplay needs --headless; with a window, --autotap plays your seat";
    }
    if (cli.count("--autotap") > 0 && cli.count("--autotap-menu-only") > 0) {
        return "--autotap and --autotap-menu-only cannot be used together: choose one";
    }
    return {};
}

// The parser's complaint in the game's own words: which option, and what to do about it.
std::string plainProblem(const CLI::ParseError& e) {
    // Sorts by the exception's type first and by the parser's wording second. The wording belongs
    // to the library, so a change of it there can turn a plain message back into the raw one
    // returned at the end.
    const std::string what = e.what();
    // A complaint about a known option starts with its name and a colon: "--ads: ..." gives
    // "--ads". Other complaints leave this empty.
    const std::string option = what.rfind("--", 0) == 0 ? what.substr(0, what.find(':')) : "";
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        // "The following argument was not expected: --bogus"
        const std::string extra =
            what.substr(what.find(": ") == std::string::npos ? 0 : what.find(": ") + 2);
        // A leading dash marks a mistyped option; anything else is a stray word, since no
        // positional arguments are registered.
        return extra.rfind("-", 0) == 0 ? "there is no option " + extra
                                        : "'" + extra + "' is no option (options begin with --)";
    }
    // Too many values and too few raise the same exception type, so the text has to tell them
    // apart.
    if (!option.empty() && dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        return what.find("At Most") != std::string::npos ? option + " was given more than once"
                                                         : option + " needs a value";
    }
    // Comes after the mismatch case, so that --ads with no value, or given twice, gets the more
    // exact message; what remains is a value outside the allowed set.
    if (option == "--ads") {
        return "--ads must be local or off";
    }
    return what;
}

// Every option the parser knows, so that the usage never falls behind the options.
std::string usage(const CLI::App& cli) {
    std::string line = "usage: partners";
    for (const CLI::Option* option : cli.get_options()) {
        // The value's name, without the list of choices the parser appends to it.
        const std::string value = option->get_type_name();
        line += " [" + option->get_name();
        // A flag has no value name and adds only its own name. When there is no colon, find gives
        // npos and substr keeps the whole name.
        line += value.empty() ? "" : " " + value.substr(0, value.find(':'));
        line += "]";
    }
    return line;
}

// Four seats' players, "builtin", "classic" or "strong", separated by commas.
std::string parseSeats(const std::string& text, std::array<SeatKind, 4>& seats) {
    const std::string refused =
        "--seats must name four players, each builtin, classic or strong, got '" + text + "'";
    // Filled apart from `seats`, so that a refusal at the third name does not leave the caller
    // with two seats changed.
    std::array<SeatKind, 4> parsed{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', at);
        // With no comma left, the count is npos and the name runs to the end of the text. Nothing
        // is trimmed, so a space after a comma makes the name unknown.
        const std::string name = text.substr(at, comma == std::string::npos ? comma : comma - at);
        if (name == "builtin") {
            parsed[i] = SeatKind::BuiltIn;
        } else if (name == "classic") {
            parsed[i] = SeatKind::Classic;
        } else if (name == "strong") {
            parsed[i] = SeatKind::Strong;
        } else {
            return refused;
        }
        // Four names, three commas: no more, no fewer.
        if ((comma == std::string::npos) != (i == 3)) {
            // Both a list that ends early and one that goes on end here: "builtin,classic" has no
            // comma at i = 1, and a fifth name or a trailing comma shows as a comma at i = 3.
            return refused;
        }
        // After the fourth name comma is npos and this wraps to 0, which is not read because the
        // loop is over.
        at = comma + 1;
    }
    seats = parsed;
    return {};
}

}  // namespace

// Does not return on help or on a mistake, so main needs no error path for it. The parser holds
// references to the locals and fields bound below, and they are filled when cli.parse runs.
Options parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{
        "Partners: a four-seat trick-taking card game. You and your partner opposite "
        "play against the two computer players at your sides.",
        "partners"};
    // Starts with a usable value because parseSize runs whether or not --size was typed; that is
    // how o.width and o.height get their defaults. The other texts are parsed only when their
    // option was given.
    std::string size = "1280x800";
    std::string seed;
    std::string seconds;
    std::string games;
    std::string pixelRatio;
    // default_str only changes what the help shows, so it has to be kept equal to the initial
    // value of `size`.
    cli.add_option("--size", size, "Window or screen size in pixels, WxH (each 320 to 7680)")
        ->type_name("WxH")
        ->default_str("1280x800");
    cli.add_option("--seed", seed, "Seed of the game's random numbers, to replay a game")
        ->type_name("N");
    cli.add_flag("--headless", o.headless, "Run without a window on a fixed 1/60 s frame step");
    cli.add_option("--seconds", seconds, "Run S seconds of game time (0 to 10000000), then exit")
        ->type_name("S");
    cli.add_option("--screenshot", o.screenshot, "At exit, write the current frame as a PNG file")
        ->type_name("FILE");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the whole screen");
    cli.add_option("--simulate", games,
                   "Play N whole games (1 to 1000000000) headless and print a summary")
        ->type_name("N");
    cli.add_option("--trace", o.trace,
                   "With --simulate or --headless --autoplay: write every event as JSON Lines")
        ->type_name("FILE");
    cli.add_flag("--continue", o.continueGame,
                 "Start with the game kept in progress, where it was left");
    cli.add_flag("--autoplay", o.autoplay, "With --headless: the built-in player takes seat 1");
    cli.add_flag("--mute", o.mute, "Play without sound");
    cli.add_flag("--autotap", o.autotap,
                 "With a window: the built-in player plays your seat by clicking, as you would");
    cli.add_flag("--autotap-menu-only", o.autotapMenuOnly,
                 "With a window: the built-in player clicks Play and declines the advertisement "
                 "offer, then leaves the table waiting for you");
    cli.add_flag("--stats", o.stats,
                 "At exit, print the frames presented, the waits for input and the peak resident "
                 "memory (without a window: only the memory)");
    cli.add_option("--frame-times", o.frameTimes,
                   "With a window: write one line per presented frame to FILE: the screen, its "
                   "clock in seconds, and the CPU milliseconds the main thread spent on the frame")
        ->type_name("FILE");
    cli.add_flag("--exit-after-first-frame", o.exitAfterFirstFrame,
                 "With a window: exit once the first frame is presented, printing the wall-clock "
                 "time it was presented at (seconds since 1970), to time the start-up");
    // main compares the value with "off" alone and takes anything else as local, so this check is
    // what stops a misspelled "off" from showing advertisements.
    cli.add_option("--ads", o.ads, "Advertisements: local (a stand-in) or off")
        ->check(CLI::IsMember({"local", "off"}))
        ->type_name("local|off")
        ->default_str("local");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder where the game keeps its settings and statistics, instead of the "
                   "user's own data folder (which a headless run or a simulation does not use)");
    cli.add_flag("--large-print", o.largePrint, "Every text 1.3 times larger");
    cli.add_option("--pixel-ratio", pixelRatio,
                   "Lay out as a screen with R pixels to a point (a phone's CSS pixel) would, "
                   "1 to 4; a phone's page is 2 or 3")
        ->type_name("R");
    cli.add_option("--layout-report", o.layoutReport,
                   "At exit, write every visible object of the screen to FILE as JSON Lines, in "
                   "drawing order: tag, kind, rectangle, text and dialog")
        ->type_name("FILE");
    std::string seats;
    cli.add_option("--seats", seats,
                   "With --simulate: who sits at seats 1 to 4, each builtin, classic or strong "
                   "(default builtin,classic,classic,classic)")
        ->type_name("A,B,C,D");
    cli.add_flag("--paired", o.paired,
                 "With --simulate: play each deal twice, the teams' players trading seats, and "
                 "say how often team 1's players won");
    std::string points;
    cli.add_option("--points-to-win", points, "The points that win a game: 5, 7 or 10")
        ->type_name("5|7|10");
    // The rule options go to locals, not to `o`, because o.rules is set only when at least one of
    // them was typed.
    bool dealerNames = false;
    cli.add_flag("--dealer-names", dealerNames,
                 "When all pass in the first round and the others in the second, the dealer "
                 "must name a suit");
    bool noAlone = false;
    cli.add_flag("--no-alone", noAlone, "No maker plays alone");
    cli.add_option("--help-url", o.helpUrl,
                   "Address of the help document (http, https or file); also PARTNERS_HELP_URL")
        ->type_name("URL");

    // Holds the first complaint. Each step below runs only while it is empty, so one mistake is
    // reported at a time.
    std::string problem;
    try {
        // CallForHelp is itself a kind of ParseError, so its handler must stand first, or asking
        // for help would be reported as a mistake.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        std::exit(0);
    } catch (const CLI::ParseError& e) {
        problem = plainProblem(e);
    }
    if (problem.empty()) {
        problem = parseSize(size, o.width, o.height);
    }
    if (problem.empty() && cli.count("--seed") > 0) {
        // Zero is a valid seed, so only the -1 of a refused text fails here; --simulate below
        // refuses 0 as well.
        if (const long long value = wholeNumber(seed, kMaxSeed); value >= 0) {
            o.seed = static_cast<std::uint32_t>(value);
        } else {
            problem = "--seed must be a whole number from 0 to 4294967295, got '" + seed + "'";
        }
    }
    if (problem.empty() && cli.count("--seconds") > 0) {
        double value = 0;
        problem = parseSeconds(seconds, value);
        // Set even when the text was refused; no caller sees that 0, since a problem ends the
        // process below.
        o.seconds = value;
    }
    if (problem.empty() && cli.count("--simulate") > 0) {
        if (const long long value = wholeNumber(games, kMaxGames); value > 0) {
            o.simulate = static_cast<int>(value);
        } else {
            problem = "--simulate must be a whole number from 1 to 1000000000, got '" + games + "'";
        }
    }
    if (problem.empty() && cli.count("--seats") > 0) {
        problem = parseSeats(seats, o.seats);
    }
    // One rule option is enough to build a whole Variant, in which the rules not mentioned keep
    // their defaults: --points-to-win 7 alone gives 7 points, the default for all passing, and
    // playing alone allowed.
    if (problem.empty() && (cli.count("--points-to-win") > 0 || dealerNames || noAlone)) {
        rules::Variant variant;
        if (cli.count("--points-to-win") > 0) {
            if (points == "5" || points == "7" || points == "10") {
                // The exact comparison above leaves three possible texts, so std::stoi cannot
                // throw.
                variant.pointsToWin = std::stoi(points);
            } else {
                problem = "--points-to-win must be 5, 7 or 10, got '" + points + "'";
            }
        }
        if (dealerNames) {
            variant.allPass = rules::Variant::AllPass::DealerNames;
        }
        variant.aloneAllowed = !noAlone;
        o.rules = variant;
    }
    if (problem.empty() && cli.count("--pixel-ratio") > 0) {
        float value = 1;
        problem = parsePixelRatio(pixelRatio, value);
        o.pixelRatio = value;
        if (problem.empty()) {
            // Needs the width and height that parseSize stored above, so this check cannot move
            // before it. The ratio is passed as typed too, so that the message quotes "2.5" and
            // not a float's digits.
            problem = pointsTooFew(o.width, o.height, value, pixelRatio);
        }
    }
    if (!problem.empty()) {
        // The message quotes what was typed, which must not make a line of its own.
        std::cerr << "partners: " << stage::logText(problem) << '\n' << usage(cli) << '\n';
        std::exit(2);
    }
    // Runs after the values are known to be good, so a malformed --size beside --simulate is
    // reported as malformed first. These messages are built from fixed texts and quote nothing
    // typed, so they need no logText.
    if (const std::string refused = refusedCombination(cli); !refused.empty()) {
        std::cerr << "partners: " << refused << '\n';
        std::exit(2);
    }
    return o;
}
