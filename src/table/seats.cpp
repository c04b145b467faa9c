#include "table/seats.h"

#include <array>
#include <stdexcept>
#include <string>

#include "table/game_manager.h"

const SeatFields& seatFields(int seat) {
    static const std::array<SeatFields, 4> kSeats{{
        {1, "me", 0, 0},
        {2, "p1", 5, 580},
        {3, "p2", 10, 1280},
        {4, "p3", 15, 1280},
    }};
    if (seat < 1 || seat > 4) {
        throw std::out_of_range("no seat " + std::to_string(seat));
    }
    return kSeats[static_cast<std::size_t>(seat - 1)];
}

GameManager::SeatState& GameManager::seatState(int seat) {
    return seats[static_cast<std::size_t>(seatFields(seat).seat - 1)];
}

const GameManager::SeatState& GameManager::seatState(int seat) const {
    return seats[static_cast<std::size_t>(seatFields(seat).seat - 1)];
}
