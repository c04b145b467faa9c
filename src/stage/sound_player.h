#pragma once

#include "stage/sound.h"

namespace stage {

class Stage;

// A screen object's one-shot sound player.
class SoundPlayer {
  public:
    SoundPlayer() = default;
    explicit SoundPlayer(Stage& stage) : stage_(&stage) {}
    void PlayOneShot(SoundId clip, float volume) const;

  private:
    Stage* stage_ = nullptr;
};

}  // namespace stage
