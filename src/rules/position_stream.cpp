/*
 * Folds a seat's view and the question asked into one 64-bit seed, one number at a time. The
 * running value feeds into the next step, so the result depends on the order of the calls: moving,
 * adding or dropping one changes the seeds, and with them the numbers drawn for a position.
 */
#include "rules/position_stream.h"

namespace rules {

namespace {

class Hasher {
  public:
    void add(std::uint64_t x) {
        h_ ^= x + 0x9E3779B97F4A7C15ULL + (h_ << 6) + (h_ >> 2);
        h_ *= 0xFF51AFD7ED558CCDULL;
        h_ ^= h_ >> 33;
    }
    // A missing suit goes in as 0, so that it still takes its step in the sequence.
    void add(Suit s) { add(s.empty() ? 0U : static_cast<unsigned char>(s.letters().front())); }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0x243F6A8885A308D3ULL;
};

}  // namespace

std::uint64_t positionSeed(const SeatView& v, Question question) {
    Hasher h;
    h.add(static_cast<std::uint64_t>(question));
    h.add(static_cast<std::uint64_t>(v.seat));
    for (int slot = 0; slot < 5; ++slot) {
        // The added 1 sets a card's number apart from the 0 of an empty slot. The slot's position
        // counts too, through the order.
        h.add(static_cast<std::uint64_t>(v.hand.occupied(slot) ? v.hand.values[slot] + 1 : 0));
    }
    h.add(v.turnedSuit);
    h.add(v.trump);
    h.add(static_cast<std::uint64_t>(v.dealer));
    h.add(static_cast<std::uint64_t>(v.turnedCard));
    h.add(v.turnedDown ? 1U : 0U);
    h.add(static_cast<std::uint64_t>(v.passes));
    h.add(static_cast<std::uint64_t>(v.maker));
    h.add(static_cast<std::uint64_t>(v.aloneSeat));
    h.add(static_cast<std::uint64_t>(v.discard));
    h.add(static_cast<std::uint64_t>(v.tricksPlayed));
    // All five tricks go in, even those not begun, so the sequence has the same length at every
    // stage of a hand.
    for (const SeenTrick& t : v.tricks) {
        h.add(static_cast<std::uint64_t>(t.leader));
        for (int value : t.values) {
            h.add(static_cast<std::uint64_t>(value));
        }
        h.add(static_cast<std::uint64_t>(t.winner));
    }
    for (int n : v.tricksWon) {
        h.add(static_cast<std::uint64_t>(n));
    }
    for (int n : v.score) {
        h.add(static_cast<std::uint64_t>(n));
    }
    h.add(static_cast<std::uint64_t>(v.variant.pointsToWin));
    h.add(static_cast<std::uint64_t>(v.variant.handCap));
    h.add(static_cast<std::uint64_t>(v.variant.allPass));
    h.add(v.variant.aloneAllowed ? 1U : 0U);
    // The view's log pointer is left out, so turning diagnostics on does not change a decision's
    // random numbers.
    return h.value();
}

}  // namespace rules
