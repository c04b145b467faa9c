#pragma once

#include <optional>

#include "app/sim/simulator.h"

// Whole games played on the table itself, headless on the fixed 1/60 s frame step, with the
// built-in player in seat 1 tapping through the table's own handlers: what --simulate plays on
// the course alone, played through everything a player's taps reach. Frames in which nothing
// can happen are skipped, which changes no result.
struct TablePlayOptions : SimulationOptions {
    bool skipIdleFrames = true;
    // Random taps mixed into the play, one on average every `monkeyFrames` frames (0: none):
    // at random points of the screen and random moments, to shake out bad input; never on the
    // table's Menu button, which would leave the game unfinished.
    int monkeyFrames = 0;
    // The time a frame may spend on the Strong seats' answers, as a window's table has it
    // (AppSettings::thinkingPerFrame); none: each answer in one go.
    std::optional<double> thinkingPerFrame;
};

struct TablePlaySummary : SimulationSummary {
    long framesStepped = 0;   // frames run in full
    long framesSkipped = 0;   // idle frames passed over
    long framesThought = 0;   // frames that worked out some of a Strong seat's answer
    long answersInOneGo = 0;  // a Strong seat's answers asked before they were worked out
    bool finished = true;     // false when a game did not end within its frame budget
};

TablePlaySummary playOnTable(const TablePlayOptions& options);
