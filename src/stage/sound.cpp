/*
 * Maps a clip's id to a constant string spelled like its enumerator, through a switch without a
 * default case.
 */
#include "stage/sound.h"

namespace stage {

const char* soundName(SoundId id) {
    switch (id) {
        case SoundId::table:
            return "table";
        case SoundId::error:
            return "error";
        case SoundId::suitSel:
            return "suitSel";
        case SoundId::win:
            return "win";
        case SoundId::lose:
            return "lose";
        case SoundId::smallWin:
            return "smallWin";
        case SoundId::turnSnd:
            return "turnSnd";
        case SoundId::youPick:
            return "youPick";
        case SoundId::othersPick:
            return "othersPick";
        case SoundId::openSnd:
            return "openSnd";
        case SoundId::draw:
            return "draw";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return "?";
}

}  // namespace stage
