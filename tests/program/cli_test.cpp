/*
 * Runs the built program as a separate process with chosen command lines and judges it from
 * outside, by its exit status, its output text and the files it leaves. Most tests walk a table of
 * cases: the arguments go to runPartners along with a run name, and the returned ProgramRun is
 * compared with the row's expected text. Three statuses are told apart: 0 for a run that did its
 * work, 1 for one that could not open a window, and 2 for a command line that was refused. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

// One refused command line for the test that checks only which option is blamed, leaving the exact
// wording free.
struct BadOption {
    const char* args;
    const char* named;  // the option the message must name
};

TEST(CommandLine, ABadOptionGetsOneLineNamingItAndTheUsage) {
    // The rows cover an unknown option, a missing value, a malformed or out-of-range value, an
    // option given twice and a stray word. For example, 8000x800 is well formed but has a side
    // above the limit of 7680.
    const BadOption cases[] = {
        {"--bogus", "--bogus"},
        {"--seed", "--seed"},
        {"--seed abc", "--seed"},
        {"--size 100x100", "--size"},
        {"--size 1280by800", "--size"},
        {"--size 8000x800", "--size"},
        {"--seconds -1", "--seconds"},
        {"--seconds soon", "--seconds"},
        {"--size 400x400 --size 500x500", "--size"},
        {"--ads foo", "--ads"},
        {"--data-dir", "--data-dir"},
        {"stray", "stray"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives each case its own run name, bad0, bad1 and so on.
        const ProgramRun run = runPartners(c.args, "bad" + std::to_string(n++));
        EXPECT_EQ(run.status, 2) << c.args;
        // Only the text before the first newline is kept, since the usage that follows could
        // mention the option too and make the check pass for the wrong reason. With no newline at
        // all, find gives npos and the whole text is kept.
        const std::string first = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(first.find(c.named), std::string::npos) << c.args << ": " << run.err;
        // In the game's words, not the parser's.
        for (const char* words : {"At Most", "required", "not in {", "The following"}) {
            EXPECT_EQ(first.find(words), std::string::npos) << c.args << ": " << first;
        }
        EXPECT_NE(run.err.find("usage: partners"), std::string::npos) << c.args;
        // Two newlines mean one line of message and one line of usage, so a usage text wrapped
        // over several lines would fail here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    }
}

// A command line with its exact expected message, shared by the two tests below. The line is
// stored without the leading "partners: ", which the tests add when comparing.
struct Refused {
    const char* args;
    const char* line;  // the whole first line of the error output
};

// Numbers that are not finite or out of bounds once ran nothing and passed for success.
TEST(CommandLine, ANumberOutOfItsRangeIsRefusedInPlainWords) {
    // Several rows sit just past a limit: 1000000001 is one above the largest simulation count,
    // and 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold. Others, such as 1e3
    // and 2.5, are numbers but not whole numbers in plain digits.
    const Refused cases[] = {
        {"--headless --seconds nan", "--seconds must be a number from 0 to 10000000, got 'nan'"},
        {"--headless --seconds inf", "--seconds must be a number from 0 to 10000000, got 'inf'"},
        {"--headless --seconds 1e18", "--seconds must be a number from 0 to 10000000, got '1e18'"},
        {"--headless --seconds 1e308",
         "--seconds must be a number from 0 to 10000000, got '1e308'"},
        {"--headless --seconds 2s", "--seconds must be a number from 0 to 10000000, got '2s'"},
        {"--simulate 0", "--simulate must be a whole number from 1 to 1000000000, got '0'"},
        {"--simulate 1000000001",
         "--simulate must be a whole number from 1 to 1000000000, got '1000000001'"},
        {"--simulate 2.5", "--simulate must be a whole number from 1 to 1000000000, got '2.5'"},
        {"--simulate 1e3", "--simulate must be a whole number from 1 to 1000000000, got '1e3'"},
        {"--seed 4294967296",
         "--seed must be a whole number from 0 to 4294967295, got '4294967296'"},
        {"--seed -1", "--seed must be a whole number from 0 to 4294967295, got '-1'"},
        // What was typed is quoted, a control character in it escaped.
        {"--headless --seconds \"$(printf '1\\nerror: x')\"",
         "--seconds must be a number from 0 to 10000000, got '1\\nerror: x'"},
        {"--size 99999999999x800",
         "--size must be WxH such as 1280x800, each side a whole number from 320 to 7680, got "
         "'99999999999x800'"},
        {"--simulate 2 --seats builtin,classic,classic",
         "--seats must name four players, each builtin, classic or strong, got "
         "'builtin,classic,classic'"},
        {"--simulate 2 --seats builtin,classic,classic,classic,strong",
         "--seats must name four players, each builtin, classic or strong, got "
         "'builtin,classic,classic,classic,strong'"},
        {"--simulate 2 --seats builtin,clever,classic,classic",
         "--seats must name four players, each builtin, classic or strong, got "
         "'builtin,clever,classic,classic'"},
        {"--simulate 2 --points-to-win 6", "--points-to-win must be 5, 7 or 10, got '6'"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const ProgramRun run = runPartners(c.args, "range" + std::to_string(n++));
        // Only the first line is compared, so this test says nothing about what may follow it.
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("partners: ") + c.line)
            << c.args;
    }
}

// Each of these once ran and silently left one of the options out.
TEST(CommandLine, OptionsThatCannotWorkTogetherAreRefusedInOneLine) {
    // There are two kinds of row: options that clash, and an option without the companion it
    // needs. --trace appears both alone and with --headless, because --headless without --autoplay
    // is still not enough.
    const Refused cases[] = {
        {"--simulate 2 --screenshot x.png",
         "--screenshot cannot be used with --simulate: a simulation draws nothing"},
        {"--simulate 2 --seconds 5",
         "--seconds cannot be used with --simulate: a simulation plays whole games"},
        {"--simulate 2 --size 640x400",
         "--size cannot be used with --simulate: a simulation draws nothing"},
        {"--simulate 2 --ads off",
         "--ads cannot be used with --simulate: the built-in player declines every "
         "advertisement"},
        {"--simulate 2 --mute", "--mute silences a window's sound, and --simulate has none"},
        {"--headless --autotap", "--autotap clicks in a window, and --headless has none"},
        {"--headless --autotap-menu-only",
         "--autotap-menu-only clicks in a window, and --headless has none"},
        {"--headless --frame-times f.txt",
         "--frame-times times a window's frames, and --headless has none"},
        {"--headless --exit-after-first-frame",
         "--exit-after-first-frame times a window's start-up, and --headless has none"},
        {"--headless --fullscreen", "--fullscreen fills a window, and --headless has none"},
        {"--headless --help-url https://example.org",
         "--help-url is opened from a window's help screen, and --headless has none"},
        {"--trace t.jsonl",
         "--trace needs --simulate or --headless --autoplay: only games the built-in player "
         "plays are traced"},
        {"--headless --paired", "--paired needs --simulate: it seats the players of a simulation"},
        {"--headless --continue --no-alone",
         "--no-alone cannot be used with --continue: the kept game brings its own rules"},
        {"--headless --trace t.jsonl",
         "--trace needs --simulate or --headless --autoplay: only games the built-in player "
         "plays are traced"},
        {"--simulate 2 --continue",
         "--continue cannot be used with --simulate: a simulation plays new games"},
        {"--headless --continue --seed 3",
         "--seed cannot be used with --continue: the kept game brings its own"},
        {"--autoplay", "--autoplay needs --headless; with a window, --autotap plays your seat"},
        {"--autotap --autotap-menu-only",
         "--autotap and --autotap-menu-only cannot be used together: choose one"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const ProgramRun run = runPartners(c.args, "refused" + std::to_string(n++));
        EXPECT_EQ(run.status, 2) << c.args;
        // The whole error output is compared, so the message must be the only line; unlike a bad
        // option, a clash prints no usage after it.
        EXPECT_EQ(run.err, std::string("partners: ") + c.line + "\n") << c.args;
    }
}

// Takes the option names from the help text itself, so an option added to the help but forgotten
// in the usage fails without any list here to update.
TEST(CommandLine, TheUsageListsEveryOptionTheHelpDoes) {
    // An unknown option is used because it makes the program print its usage, on the error output;
    // the help goes to the standard output.
    const std::string usage = runPartners("--bogus", "usage").err;
    const std::string help = runPartners("--help", "usage-help").out;
    std::size_t at = 0;
    int options = 0;
    while ((at = help.find("  --", at)) != std::string::npos) {
        // The name starts after the two spaces and ends at a space, an equals sign or a newline.
        // For "  --seed N" found at 0, end is 8 and the name is the 6 characters from 2, "--seed".
        const std::size_t end = help.find_first_of(" =\n", at + 2);
        const std::string option = help.substr(at + 2, end - at - 2);
        // The opening bracket and the closing bracket or space pin down the whole name. Otherwise
        // --autotap would count as listed merely because --autotap-menu-only is.
        const bool listed = usage.find("[" + option + "]") != std::string::npos ||
                            usage.find("[" + option + " ") != std::string::npos;
        EXPECT_TRUE(listed) << option << " is not in: " << usage;
        ++options;
        // The search goes on from the end of this name. If the help stopped right after it, end is
        // npos and the next find ends the loop.
        at = end;
    }
    // Without this, an empty or differently indented help would match nothing and the test would
    // pass unchecked.
    EXPECT_NE(options, 0) << help;
}

TEST(CommandLine, HelpListsTheOptionsAndSucceeds) {
    const ProgramRun run = runPartners("--help", "help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--size", "--seed", "--headless", "--seconds", "--screenshot"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
    // Both display variables are removed and SDL is held to its x11 driver, so the run fails to
    // open a window even on a desktop machine and cannot fall back to another driver.
    const ProgramRun run = runPartners("--seconds 1", "nodisplay",
                                       "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(CommandLine, DataDirIsWhereTheGameKeepsItsFilesAndABadOneIsSaidOnce) {
    namespace fs = std::filesystem;
    const fs::path root = outputPath("data-dir");
    // A leftover folder would change the result, because a run does not leave the damaged
    // settings.json in its place.
    fs::remove_all(root);
    fs::create_directories(root / "good");
    // The text stops in the middle of "true", so it is not valid JSON. The stream is a temporary,
    // closed at the end of the statement, so the bytes are in the file before the program starts.
    std::ofstream(root / "good" / "settings.json") << "{\"version\": 1, \"soundOn\": tr";
    std::ofstream(root / "a-file") << "not a folder";
    struct Case {
        fs::path dir;
        const char* said;
    };
    // The first folder is usable but holds a damaged file; the second path is a regular file, so
    // it cannot serve as a folder.
    const Case cases[] = {
        {root / "good", "is damaged or cut short"},
        {root / "a-file", "nothing will be kept"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const ProgramRun run = runPartners("--headless --seconds 0.5 --data-dir " + c.dir.string(),
                                           "datadir" + std::to_string(n++));
        // Trouble with kept files is reported but does not fail the run.
        EXPECT_EQ(run.status, 0) << run.err;
        std::size_t lines = 0;
        // Counts each "data: " in the error output, starting one character past the last match. A
        // complaint repeated during the half second of play would make the count more than one.
        for (std::size_t at = run.err.find("data: "); at != std::string::npos;
             at = run.err.find("data: ", at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 1u) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // The damaged file must be gone from its name after the run, while the plain file given as a
    // folder must keep its contents.
    EXPECT_FALSE(fs::exists(root / "good" / "settings.json"));
    EXPECT_EQ(readFile((root / "a-file").string()), "not a folder");
}

}  // namespace
