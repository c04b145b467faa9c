#pragma once

#include <memory>

namespace stage {
class Stage;
class StageObject;
}  // namespace stage
class UIParticleSystem;

// The confetti that "PE" sets off: paper strips bursting from just above the top edge, below
// "PE", and fluttering down over the whole table, its dialogs included, while the user's
// team's win is shown. Plays as soon as it is made.
std::unique_ptr<UIParticleSystem> makeConfetti(stage::Stage& stage, stage::StageObject& owner);
