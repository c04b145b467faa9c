#pragma once

#include <functional>
#include <string>

namespace stage {
class Stage;
}
class GameManager;
struct SavedGame;

// Brings a table just built, its streams where the saved game's stood, to the moment the game
// was saved at: headless, on the fixed 1/60 s step, passing over the frames in which nothing
// is due. Each answer is given at the first frame in which the table asks its question, as
// the built-in player gives its own, the draws the user's seat made for it taken first; then
// the frames after the last answer run. `tick` is the screen's per-frame call. Returns "" once
// there, otherwise why the save does not fit its game (an answer the table did not ask for or
// did not take, a stream that has gone past it, a game that does not get there).
std::string replaySavedGame(stage::Stage& stage, GameManager& table, const SavedGame& game,
                            const std::function<void()>& tick);
