#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stage/sound.h"

namespace stage {

inline constexpr std::array<SoundId, 11> kAllSounds = {
    SoundId::table,      SoundId::error,    SoundId::suitSel, SoundId::win,
    SoundId::lose,       SoundId::smallWin, SoundId::turnSnd, SoundId::youPick,
    SoundId::othersPick, SoundId::openSnd,  SoundId::draw,
};

// The table's sounds are made by code rather than read from files, so that the game ships no
// recordings. A clip comes out as 16-bit signed mono samples at `sampleRate` per second, the same
// samples for the same arguments, silent at both ends and peaking near half of full scale so that
// a few clips sounding together do not clip. Throws std::invalid_argument for a rate below 1.
std::vector<std::int16_t> synthesize(SoundId clip, int sampleRate);

}  // namespace stage
