#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Whole games played headless on the fixed 1/60 s frame step, with the built-in player in
// seat 1. Frames in which nothing can happen are skipped, which changes no result.
struct SimulationOptions {
    int games = 1;
    std::uint32_t seed = 1;
    std::ostream* trace = nullptr;  // JSON Lines of every event, when given
    bool skipIdleFrames = true;
    // Random taps mixed into the play, one on average every `monkeyFrames` frames (0: none):
    // at random points of the screen and random moments, to shake out bad input; never on the
    // table's Menu button, which would leave the game unfinished.
    int monkeyFrames = 0;
    // Where the app keeps its files (the statistics of these games among them); "" keeps none.
    std::string dataFolder;
};

struct SimulationSummary {
    int games = 0;
    int hands = 0;
    int redeals = 0;
    int team1Wins = 0;
    int team2Wins = 0;
    int draws = 0;
    int points = 0;          // over all hands, both teams
    long framesStepped = 0;  // frames run in full
    long framesSkipped = 0;  // idle frames passed over
    bool finished = true;    // false when a game did not end within its frame budget
    // What the player must know of what was not kept in the data folder, when not all was.
    std::string keepingTrouble;
};

SimulationSummary simulate(const SimulationOptions& options);

// games, hands, redeals, wins, draws, average hands per game, points per hand.
void printSummary(std::ostream& out, const SimulationSummary& s);
