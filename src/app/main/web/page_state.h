#pragma once

#include <cstdint>
#include <string>
#include <vector>

class App;
class SeatOnePlayer;

// What the page's description tells of its run besides the screen: how many clips have begun to
// sound, when the latest frames were presented (the page's milliseconds, oldest first), how
// many card pictures the frames had to draw themselves, the deck not being drawn ahead, and
// when the latest frames that worked on a Strong seat's answer ended.
struct PageRun {
    int clipsHeard = 0;
    std::vector<double> presented;
    std::uint64_t cardsDrawnInFrames = 0;
    // When the latest frames that worked out a Strong seat's answer (or the hint) ended, the
    // longest time one of them spent on it (milliseconds), and the Strong seats' answers that
    // were asked before they were worked out, and decided in one go.
    std::vector<double> thought;
    double thinkingLongestMs = 0;
    long answersInOneGo = 0;
};

// What is on the screen now, as the page hands it to the browser test: the screen's name, the
// canvas size in pixels, every object a tap would reach (tag, text, and its rectangle in canvas
// pixels from the top left), where the built-in player would tap next, the run, and what moves
// on the table (the glides set out, the confetti). The test taps by touch from this; the game
// never reads it.
std::string describePage(App& app, SeatOnePlayer& player, const PageRun& run);

// The browser's Back gesture as the game's own back control: does what the screen's back
// button does, when it has one showing. False when it has none, so that the page may go back
// itself.
bool takeBack(App& app);
