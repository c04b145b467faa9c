#pragma once

namespace stage {
class Stage;
}

// What stands for the falling confetti with Reduce motion: a still garland of the confetti's
// coloured strips along the top edge of the game's end ("goPanel"), made once and left as it
// is, under "stillBanner". Nothing of it moves, and it goes with the screen.
void makeStillBanner(stage::Stage& stage);
