#pragma once

#include <map>

// The glides a table has set out, as they are shown: how many moved, for each length the table
// planned for them (in milliseconds, the speed applied), and how many faded out and in instead
// (Reduce motion). For the browser test to see what the player sees; nothing of the game reads
// it.
struct GlideTally {
    std::map<int, int> movedByMilliseconds;
    int faded = 0;
};
