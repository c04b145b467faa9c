#pragma once

#include <memory>

namespace stage {
class Stage;
class StageObject;
}  // namespace stage
class UIParticleSystem;

// The confetti that "PE" carries: paper strips bursting from above the top edge and fluttering
// down over the table while the user's team's win is shown. Plays as soon as it is made.
std::unique_ptr<UIParticleSystem> makeConfetti(stage::Stage& stage, stage::StageObject& owner);
