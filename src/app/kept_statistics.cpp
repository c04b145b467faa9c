/*
 * Counts hands and games per table choice and merges them into a kept file. load brings in what
 * the file holds, startGame names the table and settles how many hands are already counted, and
 * hand then skips those, so that replaying a saved game does not count them twice. keep joins the
 * new counts to the file's.
 */
#include "app/kept_statistics.h"

#include <limits>

#include "store/folder.h"

void KeptStatistics::load(store::Folder& folder) {
    tables_.clear();
    if (const auto kept = folder.load<StatisticsFile>()) {
        for (const auto& [table, counts] : kept->tables) {
            tables_[table] = {counts, {}, counts, false};
        }
        counted_ = kept->game;
    }
}

const Statistics& KeptStatistics::of(const TableChoice& table) const {
    // Static, so that the reference returned for a table without counts stays valid after the
    // call.
    static const Statistics kNone;
    const auto found = tables_.find(table);
    return found != tables_.end() ? found->second.shown : kNone;
}

std::vector<TableChoice> KeptStatistics::tables() const {
    std::vector<TableChoice> kept;
    for (const auto& [table, counts] : tables_) {
        kept.push_back(table);
    }
    return kept;
}

void KeptStatistics::reset(const TableChoice& table) {
    const auto found = tables_.find(table);
    // Zeros already: a Reset pressed again, or replayed as a screen is laid out again.
    if (found == tables_.end() || found->second.shown == Statistics{}) {
        return;
    }
    found->second = {{}, {}, {}, true};
    changed_ = unwritten_ = true;
}

void KeptStatistics::startGame(std::uint64_t id, Start start, const TableChoice& table) {
    playing_ = table;
    handsEnded_ = 0;
    legacyReplay_ = start == Start::ResumedWithoutId;
    if (legacyReplay_) {
        // Without an id there is no telling which hands the file holds, so the highest limit holds
        // back each replayed hand until replayed() lowers it to the number just replayed.
        counted_ = {id, std::numeric_limits<std::int64_t>::max(), false};
    } else if (start == Start::New || counted_.id != id) {
        // A game the file holds nothing of: every hand of it is still to count.
        counted_ = {id, 0, false};
    }
}

void KeptStatistics::replayed() {
    if (legacyReplay_) {
        counted_.hands = handsEnded_;
        legacyReplay_ = false;
    }
}

void KeptStatistics::hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2>,
                          std::array<int, 2>) {
    // With 3 hands counted before, replayed hands 1 to 3 return here and hand 4 is the first to
    // count.
    if (++handsEnded_ <= counted_.hands) {
        return;  // the file holds it already
    }
    counted_.hands = handsEnded_;
    Kept& kept = tables_[playing_];
    kept.added.countHand(maker, alone, tricks);
    kept.shown.countHand(maker, alone, tricks);
    changed_ = unwritten_ = true;
}

void KeptStatistics::game(std::array<int, 2>, const std::string& result, int) {
    if (counted_.over) {
        return;
    }
    counted_.over = true;
    Kept& kept = tables_[playing_];
    kept.added.countGame(result);
    kept.shown.countGame(result);
    changed_ = unwritten_ = true;
}

void KeptStatistics::keep(store::Folder& folder, bool retry) {
    if (!folder.keeping() || !(changed_ || (retry && unwritten_))) {
        return;
    }
    // Cleared before the save: after a failed one unwritten_ stays set, and only a retry or a
    // further change tries again.
    changed_ = false;
    // What the file holds now; when it cannot be read, what it held when last read.
    StatisticsRecord record;
    if (const auto onDisk = folder.load<StatisticsFile>()) {
        record.tables = onDisk->tables;
    } else {
        for (const auto& [table, kept] : tables_) {
            record.tables[table] = kept.base;
        }
    }
    for (const auto& [table, kept] : tables_) {
        // After a reset the file's counts for this table are left out, leaving just those added
        // since.
        const Statistics before = kept.reset ? Statistics{} : record.of(table);
        record.tables[table] = joined(before, kept.added);
    }
    record.game = counted_;
    if (folder.save<StatisticsFile>(record)) {
        for (const auto& [table, counts] : record.tables) {
            // The added counts start empty again, or the next keep would join them to the file a
            // second time.
            tables_[table] = {counts, {}, counts, false};
        }
        unwritten_ = false;
    }
}
