#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/sim/simulator.h"
#include "rules/variant.h"

struct Options {
    int width = 1280;
    int height = 800;
    std::optional<std::uint32_t> seed;  // from the clock when not given
    bool headless = false;
    std::optional<double> seconds;  // game time to run before exiting
    std::string screenshot;         // PNG written at exit, when set
    bool fullscreen = false;
    std::optional<int> simulate;  // whole games to play headless
    std::string trace;            // JSON Lines of the games the built-in player plays, when set
    bool continueGame = false;    // start by bringing back the game kept in progress
    bool autoplay = false;        // the built-in player takes seat 1 in a headless run
    bool mute = false;            // no sound, even with an audio device
    bool autotap = false;         // with a window: the built-in player taps through real input
    std::string ads = "local";    // "local" (the stand-in) or "off"
    std::string helpUrl;          // overrides the help document's address, when set
    std::string dataDir;          // the folder for the kept files, instead of the user's own
    bool largePrint = false;      // every text 1.3 times larger, for this run
    std::string layoutReport;     // at exit, every visible object as JSON Lines, when set
    // Who sits at seats 1..4 of a simulation, and whether its games are played in pairs.
    std::array<SeatKind, 4> seats = SimulationOptions{}.seats;
    bool paired = false;
    // The table's rules for this run's new games, when the command line sets any of them.
    std::optional<rules::Variant> rules;
    // Pixels per layout point, as a screen of that density has them; else the window's own
    // (a headless run: 1).
    std::optional<float> pixelRatio;

    // What bench/frame_costs.sh measures the game with.
    bool autotapMenuOnly = false;      // autotap only on the menu and the first offer
    bool stats = false;                // at exit, print what the run cost
    std::string frameTimes;            // the CPU time of every presented frame, when set
    bool exitAfterFirstFrame = false;  // the start-up alone
};

// Parses the command line. On --help prints the help and exits 0; on a bad option prints one
// line naming it and the usage, and exits 2.
Options parseOptions(int argc, char** argv);
