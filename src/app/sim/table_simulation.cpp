#include "app/sim/table_simulation.h"

#include <iomanip>
#include <optional>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/tally.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// A game of fifteen long hands takes well under an hour of game time.
constexpr long kFramesPerGameLimit = 60L * 60 * 60;

// Passes over the idle frames before the next one in which a routine is due; returns how many.
int passOverIdleFrames(stage::Stage& stage) {
    const int frames = stage.idleFramesAhead(kStep);
    stage.advanceIdle(frames, kStep);
    return frames;
}

}  // namespace

TablePlaySummary playOnTable(const TablePlayOptions& options) {
    TablePlaySummary summary;
    Tally tally(summary, options.trace);
    stage::HeadlessPlatform platform(/*echoLog=*/false, /*limit=*/0);
    AppSettings settings;
    settings.dataFolder = options.dataFolder;
    // Every game is played to its end: none is left to continue.
    settings.keepGameInProgress = false;
    // A summary and a trace are all that come out of it.
    settings.drawsNothing = true;
    settings.thinkingPerFrame = options.thinkingPerFrame;
    App app(platform, options.seed, 1280, 800, settings);
    app.setTableObserver(&tally);
    SeatOnePlayer player;
    stage::Random monkey(options.seed ^ 0x5eedu);

    long framesThisGame = 0;
    int tablesSeen = tally.tables;
    while (summary.games < options.games) {
        if (tally.tables != tablesSeen) {
            tablesSeen = tally.tables;
            framesThisGame = 0;
        }
        if (++framesThisGame > kFramesPerGameLimit ||
            summary.framesStepped + summary.framesSkipped > kFramesPerGameLimit * options.games) {
            summary.finished = false;
            break;
        }
        bool acted = player.act(app);
        if (options.monkeyFrames > 0 && monkey.range(0, options.monkeyFrames) == 0) {
            const stage::Vec2 at{monkey.range(0.0f, 1280.0f), monkey.range(0.0f, 800.0f)};
            // Anywhere but on the control that leaves the game: a game left is not a game ended.
            const stage::StageObject* hit = app.stage().hitTest(at);
            if (hit == nullptr || hit->tag() != "backBtn") {
                app.stage().queueTap(at);
                acted = true;
            }
        }
        if (!acted && options.skipIdleFrames && !app.stage().tapsPending()) {
            const int idle = passOverIdleFrames(app.stage());
            summary.framesSkipped += idle;
            framesThisGame += idle;
        }
        const GameManager* before = app.table();
        const long thought = before != nullptr ? before->framesThought : 0;
        const long oneGo = before != nullptr ? before->answersInOneGo() : 0;
        app.frame(kStep);
        ++summary.framesStepped;
        // A new game's table counts from nothing again.
        if (const GameManager* table = app.table(); table != nullptr) {
            summary.framesThought += table->framesThought - (table == before ? thought : 0);
            summary.answersInOneGo += table->answersInOneGo() - (table == before ? oneGo : 0);
        }
    }
    return summary;
}
