#include "app/kept_statistics.h"

#include <limits>

#include "store/folder.h"

void KeptStatistics::load(store::Folder& folder) {
    if (const auto kept = folder.load<StatisticsFile>()) {
        base_ = kept->counts;
        counted_ = kept->game;
    }
    shown_ = base_;
}

void KeptStatistics::startGame(std::uint64_t id, Start start) {
    handsEnded_ = 0;
    legacyReplay_ = start == Start::ResumedWithoutId;
    if (legacyReplay_) {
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
    if (++handsEnded_ <= counted_.hands) {
        return;  // the file holds it already
    }
    counted_.hands = handsEnded_;
    added_.countHand(maker, alone, tricks);
    shown_.countHand(maker, alone, tricks);
    changed_ = unwritten_ = true;
}

void KeptStatistics::game(std::array<int, 2>, const std::string& result, int) {
    if (counted_.over) {
        return;
    }
    counted_.over = true;
    added_.countGame(result);
    shown_.countGame(result);
    changed_ = unwritten_ = true;
}

void KeptStatistics::keep(store::Folder& folder, bool retry) {
    // Counting only ever adds, so zeros where there were counts are the player's Reset.
    if (shown_ == Statistics{} && !(joined(base_, added_) == Statistics{})) {
        base_ = {};
        added_ = {};
        reset_ = true;
        changed_ = unwritten_ = true;
    }
    if (!folder.keeping() || !(changed_ || (retry && unwritten_))) {
        return;
    }
    changed_ = false;
    Statistics before = base_;
    if (!reset_) {
        // What the file holds now; when it cannot be read, what it held when last read.
        if (const auto onDisk = folder.load<StatisticsFile>()) {
            before = onDisk->counts;
        }
    }
    const StatisticsRecord record{reset_ ? Statistics{} : joined(before, added_), counted_};
    if (folder.save<StatisticsFile>(record)) {
        base_ = record.counts;
        added_ = {};
        shown_ = base_;
        unwritten_ = reset_ = false;
    }
}
