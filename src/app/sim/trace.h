#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "table/table_observer.h"

// Writes what happens at the table as JSON Lines, one object per event, keys in a fixed order,
// so that one seed always writes the same bytes. Counts the games itself: each game's first
// deal starts a new one.
class JsonTrace : public TableObserver {
  public:
    // When the lines reach the stream: each as it ends, so that the stream always holds the
    // trace so far (a table's trace, which its tests read as it goes), or in large writes once
    // a buffer is full (a simulation's, read when it is over).
    enum class Writes : std::uint8_t { EachLine, WhenFull };
    explicit JsonTrace(std::ostream& out, Writes writes = Writes::EachLine)
        : out_(out), writes_(writes) {}
    // What is still in the buffer goes to the stream, which must outlive it until writeEnd.
    ~JsonTrace() override;
    JsonTrace(const JsonTrace&) = delete;
    JsonTrace& operator=(const JsonTrace&) = delete;

    void newTable() override;
    void deal(int hand, int dealer, const std::array<int, 24>& values) override;
    void bid(int seat, int round, const std::string& action, const std::string& suit) override;
    void alone(int seat, bool alone) override;
    void discard(int seat, int card) override;
    void play(int seat, int card) override;
    void trick(int winner) override;
    void redeal(int dealer) override;
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
              std::array<int, 2> totals) override;
    void game(std::array<int, 2> totals, const std::string& result, int hands) override;

    // The games that ended in this trace, which its last line counts.
    int gamesEnded() const { return ended_; }
    // The trace's last line, `{"ev":"end","games":N}` (a trace without it was cut short), and
    // everything before it written to the stream.
    void writeEnd(int games);

  private:
    class Line;
    void put(std::string_view text);
    void flush();

    std::ostream& out_;
    Writes writes_;
    int game_ = 0;
    int ended_ = 0;
    // Lines gather here and go to the stream in large writes.
    std::array<char, 1U << 16U> buffer_{};
    std::size_t used_ = 0;
};

// The last line of a trace whose writer has gone, as JsonTrace::writeEnd writes it.
void writeTraceEnd(std::ostream& out, int games);
