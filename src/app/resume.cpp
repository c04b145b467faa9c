#include "app/resume.h"

#include <algorithm>

#include "app/saved_game.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Far more game time than any game takes, so that a save that never comes to its moment ends.
constexpr long kFrameLimit = 60L * 60 * 60 * 4;

}  // namespace

std::string replaySavedGame(stage::Stage& stage, GameManager& table, const SavedGame& game,
                            const std::function<void()>& tick) {
    auto frame = [&] {
        stage.update(kStep, tick);
        stage.endFrame();
    };
    std::size_t next = 0;
    for (long frames = 0; frames < kFrameLimit; ++frames) {
        auto which = [&next] { return "answer " + std::to_string(next + 1); };
        if (next < game.decisions.size()) {
            const UserDecision& d = game.decisions[next];
            const UserQuestion asked = table.openQuestion();
            if (asked != UserQuestion::None) {
                if (stage.gameDrawn() > d.drawn) {
                    return "the random stream has gone past " + which();
                }
                if (asked != d.question || table.GameOver) {
                    return which() + " (\"" + d.answer +
                           "\") is not to the question the table asks";
                }
                stage.skipGameDrawsTo(d.drawn);
                if (!table.answer(d) || table.userDecisions.size() != next + 1 ||
                    !(table.userDecisions.back() == d)) {
                    return which() + " (\"" + d.answer + "\") is not one the table takes";
                }
                ++next;
                // One answer a frame, as the built-in player gives them.
                frame();
                continue;
            }
        } else if (stage.playTime() - table.decidedAt + 1e-6 >= game.afterLast) {
            return {};
        }
        // Frames in which nothing is due are passed over, though never past the moment saved.
        int idle = stage.tapsPending() ? 0 : stage.idleFramesAhead(kStep);
        if (next == game.decisions.size()) {
            double t = stage.playTime();
            int before = 0;
            while (before < idle && t + kStep - table.decidedAt + 1e-6 < game.afterLast) {
                t += kStep;
                ++before;
            }
            idle = before;
        }
        stage.advanceIdle(idle, kStep);
        frames += idle;
        frame();
    }
    return "the game does not come to the moment saved";
}
