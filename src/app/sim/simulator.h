#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Whole games played on the course of the game alone (rules::Course), with the built-in player
// in seat 1 and the computer seats' rules at the others: the same games, move for move, as the
// table plays headless from the same seed, without a stage.
struct SimulationOptions {
    int games = 1;
    std::uint32_t seed = 1;
    std::ostream* trace = nullptr;  // JSON Lines of every event, when given
    // Where the app keeps its files (the statistics of these games among them, and the settings
    // that shape a course); "" keeps none.
    std::string dataFolder;
};

struct SimulationSummary {
    int games = 0;
    int hands = 0;
    int redeals = 0;
    int team1Wins = 0;
    int team2Wins = 0;
    int draws = 0;
    int points = 0;  // over all hands, both teams
};

SimulationSummary simulate(const SimulationOptions& options);

// games, hands, redeals, wins, draws, average hands per game, points per hand.
void printSummary(std::ostream& out, const SimulationSummary& s);
