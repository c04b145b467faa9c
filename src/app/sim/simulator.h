#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "rules/variant.h"

// Who sits at a seat of a simulation: the built-in player (which draws its cards from the
// game's stream), the computer seats' rules, or the Strong player (which looks ahead).
enum class SeatKind { BuiltIn, Classic, Strong };

// Whole games played on the course of the game alone (rules::Course), by default with the
// built-in player in seat 1 and the computer seats' rules at the others: the same games, move
// for move, as the table plays headless from the same seed, without a stage.
struct SimulationOptions {
    int games = 1;  // with `paired`, the deals: each is played twice
    std::array<SeatKind, 4> seats = {SeatKind::BuiltIn, SeatKind::Classic, SeatKind::Classic,
                                     SeatKind::Classic};
    // Each game played twice from the same deals, the teams' players trading seats (1 with 2,
    // 3 with 4), so that neither pair of players is dealt the better cards.
    bool paired = false;
    // The table's rules; when not given, those the data folder's settings choose, else the
    // game's own.
    std::optional<rules::Variant> variant;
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
    // Paired games: those won by the players who sat at seats 1 and 3 in the first of each pair.
    int firstTeamGames = 0;
    int firstTeamWins = 0;
    // What the player must know of what was not kept in the data folder, when not all was.
    std::string keepingTrouble;
};

SimulationSummary simulate(const SimulationOptions& options);

// games, hands, redeals, wins, draws, average hands per game, points per hand; after paired
// games, "team 1 won W of M games (P %, 95 % interval L-H %)".
void printSummary(std::ostream& out, const SimulationSummary& s);
