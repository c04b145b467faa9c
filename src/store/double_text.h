#pragma once

#include <string>

namespace store {

// Appends a finite double as the kept files write it: the fewest digits that read back as the
// same double (by Grisu2, Loitsch 2010, which every file of the game has been written with),
// in plain notation from 0.0001 up to 10^15 and always with a digit after the point ("1.0"),
// otherwise as 1.2345e+15 or 1e-05.
void appendDouble(std::string& out, double value);

}  // namespace store
