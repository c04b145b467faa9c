#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

// The player's record over every game played to its end, kept between runs in
// statistics.json. Teams count the user's as team 1.
struct Statistics {
    int played = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int currentStreak = 0;  // games won in a row, up to the last one
    int longestStreak = 0;
    int handsWeMade = 0;        // hands in which the user's team made trump
    int handsWeMadeWon = 0;     // ... and took three tricks or more
    int handsTheyMade = 0;      // hands in which the other team made trump
    int handsTheyMadeLost = 0;  // ... and took fewer than three
    int handsAlone = 0;         // hands the user played alone
    int handsAloneSwept = 0;    // ... and took all five tricks

    // Whole percent of the games played that were won; 0 before any game.
    int winRate() const;

    // A hand's end: the seat 1..4 that made trump (any other: nobody), whether the maker played
    // alone, and the tricks of team 1 and team 2.
    void countHand(int maker, bool alone, std::array<int, 2> tricks);
    // A game's end: "win", "loss" or "draw" for the user's team.
    void countGame(const std::string& result);

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// statistics.json, as the data folder keeps it.
struct StatisticsFile {
    using Value = Statistics;
    static constexpr const char* kName = "statistics.json";
    static constexpr int kVersion = 1;
    static nlohmann::json toJson(const Value& statistics);
    static Value fromJson(const nlohmann::json& document);
};
