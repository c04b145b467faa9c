#pragma once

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

// The fields of seat 1..4; any other seat is a programming error and throws.
const SeatFields& seatFields(int seat);

// The seat that receives card object k of a deal whose first card goes to `turner`.
inline int dealSeat(int turner, int k) {
    return ((turner - 1 + (k % 4)) % 4) + 1;
}
