#pragma once

#include <string>
#include <vector>

namespace stage {
class Stage;
}

// Everything wrong with the layout of the screen as it stands now, one line each; empty when
// nothing is. What a layout must do on any screen:
// - every visible object lies on the screen;
// - no two texts or buttons overlap, except a dialog's over the table's, a screen-filling
//   dialog's over anything, and a word popping up over a seat for a moment;
// - a dialog's texts and buttons lie inside its panel;
// - every button, and every card, is at least a finger (44 points, stage::minimumTapSize) in
//   both dimensions;
// - every text fits its box (as shrunk or wrapped), and is drawn at 11 points at the least;
// - with `cardsAtRest` (no card on its way somewhere), no card covers a button of the screen
//   itself, where the card would take the finger's tap.
// Sizes are in points of the stage's display, a phone's CSS pixel.
std::vector<std::string> layoutProblems(const stage::Stage& stage, bool cardsAtRest = true);
