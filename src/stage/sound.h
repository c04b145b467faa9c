#pragma once

#include <cstdint>

namespace stage {

// The table's ten sound clips.
enum class SoundId : std::uint8_t {
    table,
    error,
    suitSel,
    win,
    lose,
    smallWin,
    turnSnd,
    youPick,
    othersPick,
    openSnd,
    draw,
};

const char* soundName(SoundId id);

}  // namespace stage
