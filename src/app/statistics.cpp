/*
 * Counts games and hands per table, joins a run's counts to stored ones, and converts the whole
 * record to and from JSON. One list of keys and member pointers drives writing, reading, range
 * checks and adding, so a count added to that list takes part in all four. Reading is strict: a
 * record is returned only if its tables' choices and counts pass the checks, and otherwise an
 * exception leaves the caller with no partial result. Counting and joining keep the relations that
 * consistent() tests, since a record that broke them could be written but not read back.
 */
#include "app/statistics.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/settings_rows.h"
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

// What makes a table, each kept as settings.json keeps the setting of the same key, so that the
// two files spell a choice alike.
constexpr const char* kChoiceKeys[] = {"computers", "pointsToWin", "allPass", "aloneAllowed"};

// A missing row is an error in the program, not in the file, hence logic_error here and WrongShape
// for bad input.
const SettingRow& rowOf(const char* key) {
    for (const SettingRow& row : settingRows()) {
        if (row.key == key) {
            return row;
        }
    }
    throw std::logic_error(std::string("no setting keeps \"") + key + "\"");
}

// The settings rows work on PlayerSettings, so a table's choices are copied into one before a row
// is asked which option they match.
PlayerSettings settingsAt(const TableChoice& table) {
    PlayerSettings settings;
    settings.computers = table.computers;
    settings.pointsToWin = table.pointsToWin;
    settings.allPass = table.allPass;
    settings.aloneAllowed = table.aloneAllowed;
    return settings;
}

// Serves both layouts: a version 1 document holds the counts at its top level, a later one in each
// entry of its list.
Statistics countsFrom(const store::JsonValue& document) {
    Statistics counts;
    for (const auto& [key, count] : kCounts) {
        counts.*count = store::countField(document, key, Statistics::kMostCount);
    }
    // Counts that cannot stand together were not written by the game.
    if (!counts.consistent()) {
        throw store::WrongShape("its counts do not add up");
    }
    return counts;
}

store::JsonValue tableToJson(const TableChoice& table, const Statistics& counts) {
    store::JsonValue entry = store::JsonValue::object();
    const PlayerSettings settings = settingsAt(table);
    for (const char* key : kChoiceKeys) {
        const SettingRow& row = rowOf(key);
        entry.set(key, row.options.at(row.chosen(settings)).kept);
    }
    for (const auto& [key, count] : kCounts) {
        entry.set(key, counts.*count);
    }
    return entry;
}

// Builds the choices up in a PlayerSettings, one row at a time; `where` names the entry in error
// messages. A missing key is treated like an unknown value and ends in the same exception.
TableChoice tableFromJson(const store::JsonValue& entry, const std::string& where) {
    if (!entry.isObject()) {
        throw store::WrongShape(where + " is not an object");
    }
    PlayerSettings settings;
    for (const char* key : kChoiceKeys) {
        const SettingRow& row = rowOf(key);
        const store::JsonValue* found = entry.find(key);
        const auto option =
            found == nullptr
                ? row.options.end()
                : std::find_if(row.options.begin(), row.options.end(),
                               [&](const SettingOption& o) { return o.kept == *found; });
        // Only a table the settings can choose: any other was never played at.
        if (option == row.options.end()) {
            throw store::WrongShape(where + "'s \"" + key + "\" is not " + row.keptValues());
        }
        row.choose(settings, static_cast<std::size_t>(option - row.options.begin()));
    }
    return TableChoice(settings.computers, settings.variant());
}

}  // namespace

// Adding half the divisor rounds to the nearest percent: 2 won of 3 gives (200 + 1) / 3 = 67,
// where plain division would give 66.
int Statistics::winRate() const {
    // Both at most kMostCount, so won * 100 is far inside 64 bits.
    return played > 0 ? static_cast<int>((won * 100 + played / 2) / played) : 0;
}

// The range check comes first, so the sum of won, lost and drawn below cannot overflow.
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

// At the limit the whole group stops, not just its total, so the won, alone and swept counts can
// never pass the hands they are part of. A maker outside 1 to 4 changes nothing.
void Statistics::countHand(int maker, bool alone, std::array<int, 2> tricks) {
    if ((maker == 1 || maker == 3) && handsWeMade < kMostCount) {
        ++handsWeMade;
        handsWeMadeWon += tricks[0] >= kTricksToMake ? 1 : 0;
        // Only seat 1 is the user: a hand played alone by the partner in seat 3 counts as made by
        // the team, but not here.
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
    // Anything but "win" or "loss" counts as drawn, which keeps the three outcomes adding up to
    // played. A draw ends the streak just as a loss does.
    ++(result == "loss" ? lost : drawn);
    currentStreak = 0;
}

void StatisticsTally::countHand(int maker, bool alone, std::array<int, 2> tricks) {
    counts.countHand(maker, alone, tricks);
}

void StatisticsTally::countGame(const std::string& result) {
    counts.countGame(result);
    // Wins are counted here only until the first game not won, because only those can lengthen a
    // streak that was running before this tally began.
    if (!streakBroken) {
        if (result == "win") {
            ++leadingWins;
        } else {
            streakBroken = true;
        }
    }
}

// The loop adds the streaks too, but both are replaced below. With a current streak of 3 and a
// longest of 4 before, then win, win, loss, win: the current streak becomes 1, and the longest is
// the greatest of 4, 2 and 3 + 2, so 5.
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
        // Without a break the whole tally is one run of wins, so it simply extends the earlier
        // streak.
        sum.currentStreak = before.currentStreak + after.counts.currentStreak;
        sum.longestStreak = std::max({before.longestStreak, sum.currentStreak});
    }
    return sum.consistent() ? sum : before;
}

Statistics StatisticsRecord::of(const TableChoice& table) const {
    // Looks up without inserting, so asking about a table not played at leaves no empty entry in
    // the record.
    const auto found = tables.find(table);
    return found != tables.end() ? found->second : Statistics{};
}

store::JsonValue StatisticsFile::toJson(const Value& record) {
    store::JsonValue document = store::JsonValue::object();
    store::JsonValue tables = store::JsonValue::array();
    for (const auto& [table, counts] : record.tables) {
        if (!(counts == Statistics{})) {
            tables.push(tableToJson(table, counts));
        }
    }
    document.set("tables", std::move(tables));
    // An id of 0 means no game, so the key is left out, and reading a document without it gives
    // back the same default.
    if (record.game.id != 0) {
        document.set("game", store::JsonValue::object({{"id", record.game.id},
                                                       {"hands", record.game.hands},
                                                       {"over", record.game.over}}));
    }
    return document;
}

StatisticsFile::Value StatisticsFile::fromJson(const store::JsonValue& document) {
    Value record;
    auto add = [&record](const TableChoice& table, const Statistics& counts) {
        // A table that counted nothing is as good as none.
        if (!(counts == Statistics{})) {
            record.tables[table] = counts;
        }
    };
    // The folder has read a version from 1 to kVersion.
    if (store::countField(document, "version", kVersion) == 1) {
        add(TableChoice{}, countsFrom(document));
    } else {
        const store::JsonValue* tables = document.find("tables");
        if (tables == nullptr || !tables->isArray()) {
            throw store::WrongShape("\"tables\" is not a list");
        }
        // Kept apart from record.tables because a table with all counts zero is not added there,
        // and its repetition would go unnoticed.
        std::set<TableChoice> seen;
        for (std::size_t n = 0; n < tables->size(); ++n) {
            // Numbered from 1 for the messages, so the first entry is "table 1".
            const std::string where = "table " + std::to_string(n + 1);
            const TableChoice table = tableFromJson((*tables)[n], where);
            if (!seen.insert(table).second) {
                throw store::WrongShape(where + " is given twice");
            }
            add(table, countsFrom((*tables)[n]));
        }
    }
    // Written by the game since it marks what it counted of a game; absent before.
    if (const store::JsonValue* game = document.find("game")) {
        if (!game->isObject()) {
            throw store::WrongShape("\"game\" is not an object");
        }
        record.game.id = static_cast<std::uint64_t>(store::countField(*game, "id", kMostId));
        record.game.hands = store::countField(*game, "hands", Statistics::kMostCount);
        record.game.over = store::flagField(*game, "over");
    }
    return record;
}
