#pragma once

#include <cstdint>
#include <vector>

#include "rules/variant.h"
#include "store/json_value.h"
#include "table/user_decision.h"

// The game in progress, as game.json keeps it between runs. A game's course follows from its
// random streams and the user's answers alone, so this is all of it: where the streams stood
// when its table opened, the settings that shape its course, the answers in order, and how
// long after the last answer the moment saved came.
struct SavedGame {
    // No game comes near this many numbers of either stream: a game draws about a thousand, so
    // this is a month of play in one run. Passing over them takes some tens of milliseconds; a
    // file that says more is not the game's.
    static constexpr std::uint64_t kMostDraws = 10'000'000;
    // Ids are numbers that every JSON reader takes exactly.
    static constexpr std::int64_t kMostId = (std::int64_t{1} << 53) - 1;

    // The game's own name, drawn when it began (never from its streams), which the statistics
    // give the game whose hands they counted; 0 for a game kept before games had one.
    std::uint64_t id = 0;
    std::uint32_t seed = 0;           // the run's seed, which seeded both streams
    std::uint64_t gameDrawn = 0;      // the game stream's numbers taken before the table opened
    std::uint64_t cosmeticDrawn = 0;  // the same for the cosmetic stream
    // The settings the game was played with that change what the table does: the hand's
    // order, the pace, and whether a forced card plays itself. The replay keeps to them, so it
    // comes to the same moment.
    bool groupTrumps = false;
    float speed = 1;
    rules::Variant variant;        // the table's rules
    bool strongComputers = false;  // the Strong player at the computer seats
    bool playForcedCard = false;
    std::vector<UserDecision> decisions;
    // Seconds of the table's play from the last answer (the table's opening, before any) to the
    // moment saved, the time it stood still under the offer or an advertisement left out.
    double afterLast = 0;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// game.json: the game in progress, as the data folder keeps it. Written after every answer of
// the user and when the app stops or goes to the background; removed when the game ends.
struct GameFile {
    using Value = SavedGame;
    static constexpr const char* kName = "game.json";
    static constexpr int kVersion = 1;
    static store::JsonValue toJson(const Value& game);
    static Value fromJson(const store::JsonValue& document);  // throws store::WrongShape
};

// A new game's id: from the system's entropy, never from the game's streams, which it must not
// move. Never 0.
std::uint64_t freshGameId();
