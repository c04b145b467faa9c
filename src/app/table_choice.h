#pragma once

#include <compare>
#include <string>

#include "app/settings.h"
#include "rules/variant.h"

// What makes one table's games unlike another's: who plays the computer seats, and the table's
// rules. A win rate against Strong players to 5 points says nothing of one against Classic
// players to 10, so the statistics keep each table's games apart.
struct TableChoice {
    ComputerPlayers computers = ComputerPlayers::Classic;
    int pointsToWin = rules::Variant{}.pointsToWin;
    rules::Variant::AllPass allPass = rules::Variant{}.allPass;
    bool aloneAllowed = rules::Variant{}.aloneAllowed;

    TableChoice() = default;
    TableChoice(ComputerPlayers players, const rules::Variant& rules)
        : computers(players),
          pointsToWin(rules.pointsToWin),
          allPass(rules.allPass),
          aloneAllowed(rules.aloneAllowed) {}

    friend auto operator<=>(const TableChoice&, const TableChoice&) = default;
};

// The table in the player's words: who plays and to how many points, then each rule where it
// is not the game's own ("Strong players, 5 points, dealer names").
std::string tableName(const TableChoice& table);
