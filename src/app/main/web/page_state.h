#pragma once

#include <string>

class App;
class SeatOnePlayer;

// What is on the screen now, as the page hands it to the browser test: the screen's name, the
// canvas size in pixels, every object a tap would reach (tag, text, and its rectangle in canvas
// pixels from the top left) and where the built-in player would tap next. The test taps by
// touch from this; the game never reads it.
std::string describePage(App& app, SeatOnePlayer& player);

// The browser's Back gesture as the game's own back control: does what the screen's back
// button does, when it has one showing. False when it has none, so that the page may go back
// itself.
bool takeBack(App& app);
