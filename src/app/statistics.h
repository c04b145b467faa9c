#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "app/table_choice.h"
#include "store/json_value.h"

// The player's record over every game played to its end at one table, kept between runs in
// statistics.json. Teams count the user's as team 1.
struct Statistics {
    // No count goes past this: far more games and hands than anyone plays (a game a second
    // since 1970 is some two billion), and far from where a count or a rate overflows. A record
    // at the limit stays as it is.
    static constexpr std::int64_t kMostCount = 1'000'000'000'000;

    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t drawn = 0;
    std::int64_t currentStreak = 0;  // games won in a row, up to the last one
    std::int64_t longestStreak = 0;
    std::int64_t handsWeMade = 0;        // hands in which the user's team made trump
    std::int64_t handsWeMadeWon = 0;     // ... and took three tricks or more
    std::int64_t handsTheyMade = 0;      // hands in which the other team made trump
    std::int64_t handsTheyMadeLost = 0;  // ... and took fewer than three
    std::int64_t handsAlone = 0;         // hands the user played alone
    std::int64_t handsAloneSwept = 0;    // ... and took all five tricks

    // Whole percent of the games played that were won; 0 before any game.
    int winRate() const;
    // Whether the counts can stand together, as the game's own counting leaves them.
    bool consistent() const;

    // A hand's end: the seat 1..4 that made trump (any other: nobody), whether the maker played
    // alone, and the tricks of team 1 and team 2.
    void countHand(int maker, bool alone, std::array<int, 2> tricks);
    // A game's end: "win", "loss" or "draw" for the user's team.
    void countGame(const std::string& result);

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// What a run has counted since the file was last read or written, to be added to what the file
// holds when it is written again: so that nothing another run wrote in between is lost.
struct StatisticsTally {
    Statistics counts;             // this run's alone, its streaks from its own first game
    std::int64_t leadingWins = 0;  // the games won before this run's first game not won
    bool streakBroken = false;     // a game not won has been counted

    void countHand(int maker, bool alone, std::array<int, 2> tricks);
    void countGame(const std::string& result);
    bool empty() const { return counts == Statistics{}; }
};

// `before` followed by `after`: the counts added, the streaks joined as they ran. When the sum
// would pass the limit, `before` as it is.
Statistics joined(const Statistics& before, const StatisticsTally& after);

// What the statistics already hold of one game, the one last played: so that continuing it
// never counts one of its hands twice, nor loses one.
struct CountedGame {
    std::uint64_t id = 0;    // the game's own (SavedGame::id); 0 for none
    std::int64_t hands = 0;  // its hands counted, from its first
    bool over = false;       // its end counted as a game

    friend bool operator==(const CountedGame&, const CountedGame&) = default;
};

// statistics.json: each table's counts and what they hold of the game last played, written
// together in one file so that no moment between two writes can tell them apart. A table that
// has counted nothing is not in it.
struct StatisticsRecord {
    std::map<TableChoice, Statistics> tables;
    CountedGame game;

    // One table's counts; zeros for a table not played at.
    Statistics of(const TableChoice& table) const;

    friend bool operator==(const StatisticsRecord&, const StatisticsRecord&) = default;
};

// Version 1 held the counts of one table, before tables were told apart: they are the default
// table's (Classic players and the game's own rules), where every game was played then.
struct StatisticsFile {
    using Value = StatisticsRecord;
    static constexpr const char* kName = "statistics.json";
    static constexpr int kVersion = 2;
    static store::JsonValue toJson(const Value& record);
    static Value fromJson(const store::JsonValue& document);
};
