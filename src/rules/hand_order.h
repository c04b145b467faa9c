#pragma once

#include <string_view>

namespace rules {

// Whether card value `a` stands left of card value `b` in the user's row: by printed suit in
// the order hearts, spades, diamonds, clubs (so the colours alternate), then by printed rank.
// With `groupedTrump` set, the trumps of that suit (the other jack of its colour among them)
// come first, highest first; "" keeps the printed order only.
bool standsBefore(int a, int b, std::string_view groupedTrump);

}  // namespace rules
