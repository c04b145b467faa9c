#include "app/statistics.h"

#include <algorithm>
#include <utility>

#include "store/fields.h"
#include "store/folder.h"

namespace {

constexpr int kTricksToMake = 3;
constexpr int kAllTricks = 5;

// Every count with its key in the file, so that writing and reading cannot drift apart.
constexpr std::pair<const char*, int Statistics::*> kCounts[] = {
    {"played", &Statistics::played},
    {"won", &Statistics::won},
    {"lost", &Statistics::lost},
    {"drawn", &Statistics::drawn},
    {"currentStreak", &Statistics::currentStreak},
    {"longestStreak", &Statistics::longestStreak},
    {"handsWeMade", &Statistics::handsWeMade},
    {"handsWeMadeWon", &Statistics::handsWeMadeWon},
    {"handsTheyMade", &Statistics::handsTheyMade},
    {"handsTheyMadeLost", &Statistics::handsTheyMadeLost},
    {"handsAlone", &Statistics::handsAlone},
    {"handsAloneSwept", &Statistics::handsAloneSwept},
};

}  // namespace

int Statistics::winRate() const {
    return played > 0 ? (won * 100 + played / 2) / played : 0;
}

void Statistics::countHand(int maker, bool alone, std::array<int, 2> tricks) {
    if (maker == 1 || maker == 3) {
        ++handsWeMade;
        handsWeMadeWon += tricks[0] >= kTricksToMake ? 1 : 0;
        if (alone && maker == 1) {
            ++handsAlone;
            handsAloneSwept += tricks[0] == kAllTricks ? 1 : 0;
        }
    } else if (maker == 2 || maker == 4) {
        ++handsTheyMade;
        handsTheyMadeLost += tricks[1] < kTricksToMake ? 1 : 0;
    }
}

void Statistics::countGame(const std::string& result) {
    ++played;
    if (result == "win") {
        ++won;
        ++currentStreak;
        longestStreak = std::max(longestStreak, currentStreak);
        return;
    }
    ++(result == "loss" ? lost : drawn);
    currentStreak = 0;
}

nlohmann::json StatisticsFile::toJson(const Value& statistics) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, count] : kCounts) {
        document[key] = statistics.*count;
    }
    return document;
}

StatisticsFile::Value StatisticsFile::fromJson(const nlohmann::json& document) {
    Statistics statistics;
    for (const auto& [key, count] : kCounts) {
        statistics.*count = store::countField(document, key);
    }
    // Counts that cannot stand together were not written by the game.
    const Statistics& s = statistics;
    const long long results = static_cast<long long>(s.won) + s.lost + s.drawn;
    if (results != s.played || s.currentStreak > s.longestStreak || s.longestStreak > s.won ||
        s.handsWeMadeWon > s.handsWeMade || s.handsTheyMadeLost > s.handsTheyMade ||
        s.handsAloneSwept > s.handsAlone || s.handsAlone > s.handsWeMade) {
        throw store::WrongShape("its counts do not add up");
    }
    return statistics;
}
