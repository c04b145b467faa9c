#include "rules/turned_seat.h"

#include <utility>

namespace rules {

namespace {

// Seat 1..4 two seats further round; 0, no seat, stays none.
int turned(int seat) {
    return seat == 0 ? 0 : (seat + 1) % 4 + 1;
}

// An array by seat (index seat - 1), each entry moved to its turned seat.
template <class T>
std::array<T, 4> turnedBySeat(const std::array<T, 4>& bySeat) {
    std::array<T, 4> result{};
    for (int seat = 1; seat <= 4; ++seat) {
        result[static_cast<std::size_t>(turned(seat) - 1)] =
            bySeat[static_cast<std::size_t>(seat - 1)];
    }
    return result;
}

}  // namespace

SeatView turnedByTwo(const SeatView& view) {
    SeatView t = view;
    t.seat = turned(view.seat);
    t.turner = turned(view.turner);
    t.trick.suits = turnedBySeat(view.trick.suits);
    t.trick.franks = turnedBySeat(view.trick.franks);
    t.dealer = turned(view.dealer);
    t.maker = turned(view.maker);
    t.aloneSeat = turned(view.aloneSeat);
    for (SeenTrick& trick : t.tricks) {
        trick.leader = turned(trick.leader);
        trick.winner = turned(trick.winner);
        trick.values = turnedBySeat(trick.values);
    }
    std::swap(t.tricksWon[0], t.tricksWon[1]);
    std::swap(t.score[0], t.score[1]);
    return t;
}

}  // namespace rules
