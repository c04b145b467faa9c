/*
 * Passes a one-shot sound on to the bound stage; a default-constructed player has none and throws
 * std::logic_error.
 */
#include "stage/sound_player.h"

#include <stdexcept>

#include "stage/stage.h"

namespace stage {

void SoundPlayer::PlayOneShot(SoundId clip, float volume) const {
    if (stage_ == nullptr) {
        throw std::logic_error("a sound was played before the table found its sound player");
    }
    stage_->playSound(clip, volume);
}

}  // namespace stage
