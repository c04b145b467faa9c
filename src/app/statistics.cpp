#include "app/statistics.h"

#include <algorithm>
#include <utility>

#include "store/fields.h"
#include "store/folder.h"

namespace {

constexpr int kTricksToMake = 3;
constexpr int kAllTricks = 5;
// A game's id as a JSON number that every reader takes exactly.
constexpr std::int64_t kMostId = (std::int64_t{1} << 53) - 1;

using Count = std::int64_t Statistics::*;

// Every count with its key in the file, so that writing and reading cannot drift apart.
constexpr std::pair<const char*, Count> kCounts[] = {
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
    // Both at most kMostCount, so won * 100 is far inside 64 bits.
    return played > 0 ? static_cast<int>((won * 100 + played / 2) / played) : 0;
}

bool Statistics::consistent() const {
    for (const auto& [key, count] : kCounts) {
        if (this->*count < 0 || this->*count > kMostCount) {
            return false;
        }
    }
    return won + lost + drawn == played && currentStreak <= longestStreak && longestStreak <= won &&
           handsWeMadeWon <= handsWeMade && handsTheyMadeLost <= handsTheyMade &&
           handsAloneSwept <= handsAlone && handsAlone <= handsWeMade;
}

void Statistics::countHand(int maker, bool alone, std::array<int, 2> tricks) {
    if ((maker == 1 || maker == 3) && handsWeMade < kMostCount) {
        ++handsWeMade;
        handsWeMadeWon += tricks[0] >= kTricksToMake ? 1 : 0;
        if (alone && maker == 1) {
            ++handsAlone;
            handsAloneSwept += tricks[0] == kAllTricks ? 1 : 0;
        }
    } else if ((maker == 2 || maker == 4) && handsTheyMade < kMostCount) {
        ++handsTheyMade;
        handsTheyMadeLost += tricks[1] < kTricksToMake ? 1 : 0;
    }
}

void Statistics::countGame(const std::string& result) {
    if (played >= kMostCount) {
        return;
    }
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

void StatisticsTally::countHand(int maker, bool alone, std::array<int, 2> tricks) {
    counts.countHand(maker, alone, tricks);
}

void StatisticsTally::countGame(const std::string& result) {
    counts.countGame(result);
    if (!streakBroken) {
        if (result == "win") {
            ++leadingWins;
        } else {
            streakBroken = true;
        }
    }
}

Statistics joined(const Statistics& before, const StatisticsTally& after) {
    Statistics sum;
    for (const auto& [key, count] : kCounts) {
        sum.*count = before.*count + after.counts.*count;
    }
    if (after.streakBroken) {
        sum.currentStreak = after.counts.currentStreak;
        sum.longestStreak = std::max({before.longestStreak, after.counts.longestStreak,
                                      before.currentStreak + after.leadingWins});
    } else {
        sum.currentStreak = before.currentStreak + after.counts.currentStreak;
        sum.longestStreak = std::max({before.longestStreak, sum.currentStreak});
    }
    return sum.consistent() ? sum : before;
}

nlohmann::json StatisticsFile::toJson(const Value& record) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, count] : kCounts) {
        document[key] = record.counts.*count;
    }
    if (record.game.id != 0) {
        document["game"] = {
            {"id", record.game.id}, {"hands", record.game.hands}, {"over", record.game.over}};
    }
    return document;
}

StatisticsFile::Value StatisticsFile::fromJson(const nlohmann::json& document) {
    Value record;
    for (const auto& [key, count] : kCounts) {
        record.counts.*count = store::countField(document, key, Statistics::kMostCount);
    }
    // Counts that cannot stand together were not written by the game.
    if (!record.counts.consistent()) {
        throw store::WrongShape("its counts do not add up");
    }
    // Written by the game since it marks what it counted of a game; absent before.
    if (const auto game = document.find("game"); game != document.end()) {
        if (!game->is_object()) {
            throw store::WrongShape("\"game\" is not an object");
        }
        record.game.id = static_cast<std::uint64_t>(store::countField(*game, "id", kMostId));
        record.game.hands = store::countField(*game, "hands", Statistics::kMostCount);
        record.game.over = store::flagField(*game, "over");
    }
    return record;
}
