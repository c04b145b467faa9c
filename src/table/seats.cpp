/*
 * Throws the error, naming the seat, for seatIndex()'s failed range check.
 */
#include "table/seats.h"

#include <stdexcept>
#include <string>

void refuseSeat(int seat) {
    throw std::out_of_range("no seat " + std::to_string(seat));
}
