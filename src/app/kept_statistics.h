#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/statistics.h"
#include "app/table_choice.h"
#include "table/table_observer.h"

namespace store {
class Folder;
}

// The player's statistics as this run keeps them, each table's apart: what the file held when
// last read or written, what the table has counted since, and what of the game at the table is
// counted. A game counts at the table it is played at, which it keeps however the settings
// change before it ends.
//
// A hand is counted once, whatever moment a run is cut at: statistics.json says, with the
// counts themselves, how many hands of which game it holds and whether that game's end is in.
// A game brought back is replayed from its start with its hands heard here, and each is counted
// only when the file does not hold it yet; one that the file holds is not counted again when it
// ends once more after the saved moment.
//
// Writing adds what was counted to what the file holds at that moment, read again, so that a
// writer that went before is never lost.
class KeptStatistics : public TableObserver {
  public:
    // How a game came to the table.
    enum class Start {
        New,
        Resumed,
        // Kept by a version of the game without ids, which counted every hand up to the moment
        // it saved: those are not counted again.
        ResumedWithoutId,
    };

    void load(store::Folder& folder);
    // What the screens show of a table: the file's counts and what was counted since; zeros
    // for a table not played at.
    const Statistics& of(const TableChoice& table) const;
    // Every table with counts, in their order, and those reset in this run: so that a screen
    // built again to replay its taps (a resize) meets the same tables, the same ones reset.
    std::vector<TableChoice> tables() const;
    // The Statistics screen's Reset: the table's counts to zeros, which keep() then writes
    // whatever the file holds of it. The other tables keep theirs.
    void reset(const TableChoice& table);

    // A game at the table from its start, by its id, played at `table`; its replay, when it is
    // brought back, comes next, then replayed().
    void startGame(std::uint64_t id, Start start, const TableChoice& table);
    void replayed();
    // The table of the game at the table (or the last one).
    const TableChoice& playing() const { return playing_; }

    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2>,
              std::array<int, 2>) override;
    void game(std::array<int, 2>, const std::string& result, int) override;

    // Writes what changed since the last write; with `retry`, also what a failed write left
    // (a run that ends, an app going to the background). A failed write is tried again at the
    // next change.
    void keep(store::Folder& folder, bool retry = false);

  private:
    struct Kept {
        Statistics base;        // as the file held them when last read or written
        StatisticsTally added;  // counted since
        Statistics shown;       // base and added joined, or zeros after a reset
        bool reset = false;     // zeros to be written, whatever the file holds
    };

    std::map<TableChoice, Kept> tables_;
    TableChoice playing_;
    CountedGame counted_;          // of the game at the table (or the last one), counted so far
    std::int64_t handsEnded_ = 0;  // of the game at the table, since it began
    bool legacyReplay_ = false;    // replaying a game kept without an id
    bool changed_ = false;         // counted, or reset, since the last attempt to write
    bool unwritten_ = false;       // something the file does not hold yet
};
