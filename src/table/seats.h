#pragma once

#include <array>
#include <cstddef>

// What differs between the four seats' places at the table, as data: the operations that the
// table performs seat by seat share one body and look up the seat's place here (its state is
// GameManager::seatState).
struct SeatFields {
    int seat;            // 1..4
    const char* marker;  // stage object at the seat
    int firstSlot;       // first hand slot in fixPositions
    // Divisor of the centring shift when a computer hand is laid out again; seat 2's row moves
    // about twice as far per played card as the others.
    int centringDivisor;
};

inline constexpr std::array<SeatFields, 4> kSeatFields{{
    {1, "me", 0, 0},
    {2, "p1", 5, 580},
    {3, "p2", 10, 1280},
    {4, "p3", 15, 1280},
}};

// Throws for a seat outside 1..4, a programming error.
[[noreturn]] void refuseSeat(int seat);

// Index seat - 1 of seat 1..4; any other seat throws. Every frame looks seats up, so the check
// is inline and the throw is not.
inline std::size_t seatIndex(int seat) {
    if (seat < 1 || seat > 4) {
        refuseSeat(seat);
    }
    return static_cast<std::size_t>(seat - 1);
}

// The fields of seat 1..4; any other seat is a programming error and throws.
inline const SeatFields& seatFields(int seat) {
    return kSeatFields[seatIndex(seat)];
}

// The seat that receives card object k of a deal whose first card goes to `turner`.
inline int dealSeat(int turner, int k) {
    return ((turner - 1 + (k % 4)) % 4) + 1;
}
