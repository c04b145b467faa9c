#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/kept_statistics.h"
#include "app/replay_platform.h"
#include "app/saved_game.h"
#include "app/screen_names.h"
#include "app/settings.h"
#include "app/statistics.h"
#include "app/table_observers.h"
#include "shell/floating_text.h"
#include "stage/platform.h"
#include "stage/random.h"
#include "stage/resources.h"
#include "store/folder.h"

namespace stage {
class Stage;
}
class GameManager;
class TableObserver;

// One screen as the app holds it: its stage, and its controller's per-frame call.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual stage::Stage& stage() = 0;
    virtual void tick() = 0;
    // The table controller when this screen is the table, else null.
    virtual GameManager* table() { return nullptr; }
};

// Thrown by the app when it is to start with the saved game and there is none it can continue.
struct NothingToContinue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The app for the whole run: the platform, the random generator, the resources, what it keeps
// of its player (settings and statistics, in the data folder), and the one screen shown now.
// Switching screens drops the old screen, its routines and objects first.
class App {
  public:
    // Reads the player's settings, statistics and game in progress from settings.dataFolder,
    // when there is one. A first screen of kContinueScreen throws NothingToContinue when there
    // is no saved game or it cannot be brought back.
    App(stage::Platform& platform, std::uint32_t seed, int width, int height,
        AppSettings settings = {}, std::string firstScreen = "Game");
    ~App();

    // One frame: update, then `draw` (which changes nothing), then the end of the frame. A
    // screen switch asked for during the frame happens after it.
    template <class Draw>
    void frame(float dt, Draw&& draw) {
        updateScreen(dt);
        draw(static_cast<const stage::Stage&>(stage()));
        finishFrame();
    }
    void frame(float dt) {
        frame(dt, [](const stage::Stage&) {});
    }

    stage::Stage& stage() { return screen_->stage(); }
    // The output changed size (a window resized, a phone turned, a web page's canvas resized):
    // the current screen is laid out again for the new size and keeps its state, a game
    // mid-hand included. It is built anew and replayed to the same moment, silently.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Attached to every table from the next one entered on (and to the current one).
    void setTableObserver(TableObserver* observer);
    GameManager* table() { return screen_->table(); }
    const std::string& screenName() const { return screenName_; }
    // Counts the screens entered: a new number means a new screen, its objects all new.
    long visit() const { return visit_; }
    const AppSettings& settings() const { return settings_; }
    // The statistics of the table the settings now choose, which the Statistics screen opens
    // on, and every table's.
    const Statistics& statistics() const { return statistics_.of(chosenTable()); }
    const KeptStatistics& keptStatistics() const { return statistics_; }
    // The table a new game would be played at: the players and the rules the settings choose
    // (the rules this run's command line gives, when it does).
    TableChoice chosenTable() const;
    // One line for the player when not everything played is kept ("" when all is).
    std::string keepingTrouble() const { return folder_.trouble(); }
    // The game in progress as the data folder keeps it, when there is one.
    const std::optional<SavedGame>& savedGame() const { return saved_; }
    // Writes the game at the table as it stands this moment (it is written after every answer
    // anyway), and tries again what could not be kept before: for the end of a run and the app
    // going to the background.
    void saveGame();

  private:
    void updateScreen(float dt);
    void finishFrame();
    void enter(std::string name);
    // Makes the screen; for a table with a saved game, brings it to the saved moment. Returns
    // "" or why the saved game cannot be brought back.
    std::string build(const std::string& name);
    // Writes what changed since it was last written.
    void keepChanges();
    // Names the game the table being built holds, for the statistics to count its hands.
    void startCounting();
    // Every text 1.3 times larger: the player's setting or this run's.
    bool largePrint() const;

    ReplayPlatform platform_;
    stage::RandomStreams random_;
    stage::RandomStreams entryRandom_;  // the generators as the current screen found them
    PlayerSettings entrySettings_;      // the player's settings as the current screen found them
    stage::Resources resources_;
    FloatingTextController floatingText_;  // lives for the run, as its template does
    int width_;
    int height_;
    store::Folder folder_;
    AppSettings settings_;
    PlayerSettings keptSettings_;  // as last read or written
    KeptStatistics statistics_;
    std::optional<SavedGame> saved_;      // game.json as last read or written
    std::optional<SavedGame> entryGame_;  // what the current table was brought back from
    std::uint64_t gameId_ = 0;            // the current table's game
    bool hearReplay_ = false;             // the statistics hear the replay of the table built
    std::size_t keptDecisions_ = 0;       // the current table's answers in game.json
    // Every table's observer: the statistics first, then the one attached from outside.
    static constexpr std::size_t kAttachedObserver = 1;
    TableObservers observers_{{&statistics_, nullptr}};
    std::string screenName_;
    bool builtLargePrint_ = false;  // whether the current screen was laid out in large print
    stage::Color builtFeltTint_;    // the tint the current screen's felt is drawn in
    long visit_ = 0;
    std::unique_ptr<Screen> screen_;
};
