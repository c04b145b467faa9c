#include "table/seats.h"

#include <stdexcept>
#include <string>

#include "table/game_manager.h"

const SeatFields& seatFields(int seat) {
    static const std::array<SeatFields, 4> kSeats{{
        {1, "me", &GameManager::myCardsList, &GameManager::myPositions, &GameManager::myCardCtr,
         nullptr, 0, 0},
        {2, "p1", &GameManager::ai1CardsList, &GameManager::ai1Positions, &GameManager::ai1CardCtr,
         &GameManager::ai1Dealing, 5, 580},
        {3, "p2", &GameManager::ai2CardsList, &GameManager::ai2Positions, &GameManager::ai2CardCtr,
         &GameManager::ai2Dealing, 10, 1280},
        {4, "p3", &GameManager::ai3CardsList, &GameManager::ai3Positions, &GameManager::ai3CardCtr,
         &GameManager::ai3Dealing, 15, 1280},
    }};
    if (seat < 1 || seat > 4) {
        throw std::out_of_range("no seat " + std::to_string(seat));
    }
    return kSeats[static_cast<std::size_t>(seat - 1)];
}
