#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/position_stream.h"
#include "rules/strong_seat.h"

// The Strong player at the table's computer seats, with the answers it has worked out ahead a
// few deals at a time: a question whose position was worked out gets that answer at once, and
// any other is decided when asked, in one go. The answer is the same either way, so what was
// worked out ahead changes only when the work is done, never the game.
class ThinkingSeats : public rules::SeatDecisions {
  public:
    bool ordersUp(const rules::SeatView& view) override;
    std::string namesSuit(const rules::SeatView& view) override;
    int givesUp(const rules::SeatView& view) override;
    bool goesAlone(const rules::SeatView& view) override;
    int plays(const rules::SeatView& view) override;

    // Works on the answer to `question` in `view` for up to `deals` more deals, going on from
    // where the last call left it if that was the same position; true once the answer is kept.
    bool thinkAbout(const rules::SeatView& view, rules::Question question, int deals);
    // The answers asked before they were worked out, decided then in one go.
    long answeredWhenAsked() const { return answeredWhenAsked_; }

  private:
    const rules::StrongAnswer& answerTo(const rules::SeatView& view, rules::Question question);
    struct Kept {
        std::uint64_t position = 0;
        rules::StrongAnswer answer;
    };
    // The answers kept, the latest last: as many as a turn works out ahead (an order-up, the
    // dealer's give-up and the maker's going alone) and one to spare.
    std::array<Kept, 4> kept_{};
    std::size_t keptCount_ = 0;
    const Kept* find(std::uint64_t position) const;
    void keep(std::uint64_t position, const rules::StrongAnswer& answer);

    rules::StrongSeat player_;
    std::uint64_t underWay_ = 0;  // the position the player is working on, if any
    bool working_ = false;
    long answeredWhenAsked_ = 0;
};
