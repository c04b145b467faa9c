#pragma once

#include <functional>
#include <string>
#include <utility>

// What the browser build asks of the page it runs in. Only the browser's entry point uses this.
namespace stage::sdl::browser {

// The canvas's size in CSS pixels, as the page laid it out.
std::pair<int, int> canvasSize();

// `relative` resolved against the page's own address: "help.html" beside the game.
std::string besidePage(const std::string& relative);

// The value of `name` in the page address's query (?seed=3), empty when it has none.
std::string pageParameter(const std::string& name);

// Mounts the data folder (see saved_files.h) and loads it from the page's storage; `then` runs
// once that is done, or has failed, which is logged and leaves the folder empty.
void loadDataFolder(std::function<void()> then);

// Hands `step` to the browser, which calls it at each of its frames until it returns false.
void runFrames(std::function<bool()> step);

// While `busy` answers true the game's waits return at once, so that the page's frames keep
// coming for work that is done a frame at a time (the sound clips).
void stayAwakeWhile(std::function<bool()> busy);
// Whether the game may sleep now: pacing's waits ask.
bool maySleep();

// What the page may ask the game. `describe` answers partnersState() with a JSON text (what is
// on the screen and where, for the browser test); `back` answers the browser's Back gesture:
// true when the game took it, false to let the page go back.
void answerPage(std::function<std::string()> describe, std::function<bool()> back);

// The page's clock, performance.now(): milliseconds since the page began to load.
double pageMilliseconds();

// Tells the page that the first frame is up (it hides its loading line), or that the game could
// not start, in one line for the user.
void firstFrameShown();
void failed(const std::string& line);

}  // namespace stage::sdl::browser
