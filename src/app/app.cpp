#include "app/app.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/confetti_design.h"
#include "app/help_design.h"
#include "app/menu.h"
#include "app/menu_design.h"
#include "app/popup_design.h"
#include "app/resume.h"
#include "app/settings_controller.h"
#include "app/settings_design.h"
#include "app/settings_file.h"
#include "app/show_ad.h"
#include "app/statistics_controller.h"
#include "app/statistics_design.h"
#include "app/still_banner.h"
#include "app/table_design.h"
#include "shell/help.h"
#include "shell/local_ads.h"
#include "shell/ui_particle_system.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/table_observer.h"

namespace {

// What every screen is made from.
struct ScreenParts {
    stage::Platform& platform;
    stage::RandomStreams& random;
    const stage::Resources& resources;
    int width;
    int height;
    stage::Display display;
    FloatingTextController& floatingText;
    AppSettings& settings;  // the table's sound switch and the Settings screen change it
    KeptStatistics& statistics;
    TableChoice chosenTable;     // the table a new game would be played at
    const SavedGame* savedGame;  // for the menu, there is one; for a table, it brings it back
    std::string keepingTrouble;  // for the menu: what the player must know of what is not kept

    std::unique_ptr<stage::Stage> makeStage() const {
        auto made = std::make_unique<stage::Stage>(platform, random, resources, width, height);
        made->setDisplay(display);
        // What nothing draws has no window to be resized in, so it is never laid out again.
        made->setJournaled(!settings.drawsNothing);
        return made;
    }
};

class TableScreen : public Screen {
  public:
    TableScreen(const ScreenParts& parts, FloatingTextController& floatingText,
                AppSettings& settings, const SavedGame* game)
        : stage_(parts.makeStage()),
          table_(std::make_unique<GameManager>(*stage_, floatingText)),
          adService_(settings.ads == AdsMode::Local
                         ? std::unique_ptr<stage::AdService>(std::make_unique<LocalAds>(*stage_))
                         : std::make_unique<NoAds>()),
          ads_(std::make_unique<ShowAd>(*stage_, *table_, *adService_)),
          settings_(settings) {
        buildTableScreen(*stage_, *table_, *ads_, layoutTable(*stage_));
        effect_ = &stage_->find("PE");
        // A game brought back keeps to the settings that shaped its course.
        table_->pace = timing::Pace{game != nullptr ? game->speed : settings.speed};
        table_->groupTrumps = game != nullptr ? game->groupTrumps : settings.groupTrumps;
        table_->setRules(game != nullptr ? game->variant
                                         : settings.rulesForRun.value_or(settings.variant()));
        table_->playForcedCard = game != nullptr ? game->playForcedCard : settings.playForcedCard;
        table_->strongComputers =
            game != nullptr ? game->strongComputers : settings.computers == ComputerPlayers::Strong;
        if (table_->strongComputers) {
            table_->seatStrongPlayers();
        }
        table_->thinkingPerFrame = settings.thinkingPerFrame;
        table_->tapTwice = settings.tapTwice;
        table_->reduceMotion = settings.reduceMotion;
        table_->vibrate = settings.vibrate;
        table_->drawn = !settings.drawsNothing;
        // The kept statistics have heard the game's end by the time the panel says the streak.
        table_->currentStreak = [&statistics = parts.statistics] {
            return statistics.of(statistics.playing()).currentStreak;
        };
        table_->start();
        if (!settings.soundOn) {
            table_->handleSoundOff();
        }
    }
    ~TableScreen() override {
        // The routines go first: they belong to the table and touch its objects.
        stage_.reset();
    }

    stage::Stage& stage() override { return *stage_; }
    void tick() override {
        table_->update();
        // The table's sound switch is the player's sound setting.
        settings_.soundOn = table_->isSoundOn;
        // The effect comes to life when the table moves it on screen (the user's team won).
        if (!celebrated_ && table_->drawn && effect_->position().x >= 0) {
            celebrated_ = true;
            // With Reduce motion nothing falls: a still garland stands for the confetti.
            if (table_->reduceMotion) {
                makeStillBanner(*stage_);
            } else {
                confetti_ = makeConfetti(*stage_, *effect_);
            }
        }
    }
    GameManager* table() override { return table_.get(); }

  private:
    std::unique_ptr<stage::Stage> stage_;
    std::unique_ptr<GameManager> table_;
    std::unique_ptr<stage::AdService> adService_;
    std::unique_ptr<ShowAd> ads_;
    AppSettings& settings_;
    stage::StageObject* effect_ = nullptr;  // "PE", which carries the confetti
    std::unique_ptr<UIParticleSystem> confetti_;
    bool celebrated_ = false;  // the confetti (or the still garland) has been made
};

class MenuScreen : public Screen {
  public:
    explicit MenuScreen(const ScreenParts& parts)
        : stage_(parts.makeStage()), menu_(*stage_, parts.savedGame != nullptr) {
        buildMenuScreen(*stage_, menu_, parts.keepingTrouble);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    MenuBehaviourScript menu_;
};

class HelpScreen : public Screen {
  public:
    HelpScreen(const ScreenParts& parts, std::string address)
        : stage_(parts.makeStage()), help_(*stage_, std::move(address)) {
        buildHelpScreen(*stage_, help_,
                        parts.settings.rulesForRun.value_or(parts.settings.variant()));
        help_.Start();
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    HelpBehaviourScript help_;
};

class SettingsScreen : public Screen {
  public:
    SettingsScreen(const ScreenParts& parts, PlayerSettings& settings)
        : stage_(parts.makeStage()), settings_(*stage_, settings) {
        buildSettingsScreen(*stage_, settings_);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override { settings_.tick(); }

  private:
    std::unique_ptr<stage::Stage> stage_;
    SettingsController settings_;
};

class StatisticsScreen : public Screen {
  public:
    explicit StatisticsScreen(const ScreenParts& parts)
        : stage_(parts.makeStage()), statistics_(*stage_, parts.statistics, parts.chosenTable) {
        buildStatisticsScreen(*stage_, statistics_);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    StatisticsController statistics_;
};

using ScreenMaker = std::unique_ptr<Screen> (*)(const ScreenParts&);

// Every screen by its name: a new screen is one line here and its class above.
const std::map<std::string, ScreenMaker, std::less<>> kScreens = {
    {"Game",
     [](const ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<TableScreen>(p, p.floatingText, p.settings, p.savedGame);
     }},
    {"Menu",
     [](const ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<MenuScreen>(p);
     }},
    {"Help",
     [](const ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<HelpScreen>(p, p.settings.helpDocumentAddress);
     }},
    {"Settings",
     [](const ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<SettingsScreen>(p, p.settings);
     }},
    {"Statistics",
     [](const ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<StatisticsScreen>(p);
     }},
};

}  // namespace

App::App(stage::Platform& platform, std::uint32_t seed, int width, int height, AppSettings settings,
         std::string firstScreen)
    : platform_(platform),
      random_(seed),
      entryRandom_(seed),
      width_(width),
      height_(height),
      folder_(platform, settings.dataFolder),
      settings_(std::move(settings)) {
    addAppResources(resources_);
    if (const auto kept = folder_.load<SettingsFile>()) {
        static_cast<PlayerSettings&>(settings_) = *kept;
    }
    keptSettings_ = settings_;
    statistics_.load(folder_);
    if (settings_.keepGameInProgress) {
        saved_ = folder_.load<GameFile>();
    }
    enter(std::move(firstScreen));
}

App::~App() = default;

void App::setTableObserver(TableObserver* observer) {
    observers_.set(kAttachedObserver, observer);
    if (table() != nullptr && observer != nullptr) {
        observer->newTable();
    }
}

void App::updateScreen(float dt) {
    screen_->stage().update(dt, [this] { screen_->tick(); });
}

void App::finishFrame() {
    stage::Stage& s = screen_->stage();
    s.endFrame();
    keepChanges();
    if (feltTint(settings_.felt, settings_.deviceDark) != builtFeltTint_) {
        // The felt was chosen on this screen: it shows at once.
        builtFeltTint_ = feltTint(settings_.felt, settings_.deviceDark);
        tintFelt(s, builtFeltTint_);
    }
    if (const auto& next = s.requestedScreen()) {
        enter(std::string(*next));
    } else if (largePrint() != builtLargePrint_ && table() == nullptr) {
        // Large print was switched on this screen: its texts and everything sized by them are
        // laid out again at once. A screen without a table holds nothing the settings do not.
        enter(screenName_);
    }
}

bool App::largePrint() const {
    return settings_.largePrint || settings_.largePrintForRun;
}

void App::keepChanges() {
    // The statistics before the game: a game's end is in them before its file goes.
    statistics_.keep(folder_);
    if (const GameManager* t = table()) {
        if (t->GameOver && saved_) {
            // A game that has ended is not to be continued.
            folder_.remove<GameFile>();
            saved_.reset();
        } else if (settings_.keepGameInProgress && t->userDecisions.size() != keptDecisions_) {
            saveGame();
        }
    }
    const PlayerSettings& settings = settings_;
    if (!(settings == keptSettings_)) {
        folder_.save<SettingsFile>(settings);
        keptSettings_ = settings;
    }
}

void App::saveGame() {
    statistics_.keep(folder_, /*retry=*/true);
    const GameManager* t = screen_ ? table() : nullptr;
    if (t == nullptr || t->GameOver || !settings_.keepGameInProgress) {
        return;
    }
    SavedGame game;
    game.id = gameId_;
    game.seed = entryRandom_.seed;
    game.gameDrawn = entryRandom_.game.drawn();
    game.cosmeticDrawn = entryRandom_.cosmetic.drawn();
    game.groupTrumps = t->groupTrumps;
    game.speed = t->pace.speed;
    game.variant = t->course().variant();
    game.strongComputers = t->strongComputers;
    game.playForcedCard = t->playForcedCard;
    game.decisions = t->userDecisions;
    game.afterLast = std::max(0.0, screen_->stage().playTime() - t->decidedAt);
    folder_.save<GameFile>(game);
    saved_ = std::move(game);
    keptDecisions_ = t->userDecisions.size();
}

void App::enter(std::string name) {
    const bool resume = name == kContinueScreen;
    if (resume) {
        name = "Game";
    }
    if (kScreens.find(name) == kScreens.end()) {
        throw std::logic_error("no screen named '" + name + "'");
    }
    // A table being left keeps its moment. Then the old screen goes, its routines and objects
    // with it.
    saveGame();
    screen_.reset();
    // Only a saved game can fail to be built; its streams are then put back as they were. (Two
    // generators' states are kilobytes: they are copied only for a saved game.)
    std::unique_ptr<const stage::RandomStreams> before;
    if (resume) {
        before = std::make_unique<const stage::RandomStreams>(random_);
    }
    entryGame_.reset();
    if (resume) {
        if (!saved_) {
            throw NothingToContinue(folder_.path().empty()
                                        ? "no game to continue: this run keeps no files"
                                        : "no game to continue in " + folder_.path().string());
        }
        // The saved game's streams, as they stood when its table opened.
        entryGame_ = saved_;
        random_ = stage::RandomStreams(saved_->seed);
        random_.game.skipTo(saved_->gameDrawn);
        random_.cosmetic.skipTo(saved_->cosmeticDrawn);
    }
    entryRandom_ = random_;
    entrySettings_ = settings_;
    const KeptStatistics statisticsBefore = statistics_;
    if (name == "Game") {
        startCounting();
    }
    hearReplay_ = true;
    const std::string problem = build(name);
    hearReplay_ = false;
    if (!problem.empty()) {
        statistics_ = statisticsBefore;
        screen_.reset();
        folder_.setAside<GameFile>("does not fit the game it saves (" + problem + ")");
        saved_.reset();
        entryGame_.reset();
        random_ = *before;
        if (visit_ == 0) {
            throw NothingToContinue("the game kept in " + folder_.path().string() +
                                    " cannot be continued");
        }
        enter("Menu");
        return;
    }
    keptDecisions_ = 0;
    if (table() != nullptr) {
        statistics_.replayed();
        observers_.newTable();
        // A new game replaces the one kept before it at once; a game brought back is kept
        // again as it now stands.
        saveGame();
    }
    screenName_ = name;
    ++visit_;
}

std::string App::build(const std::string& name) {
    builtLargePrint_ = largePrint();
    const SavedGame* saved =
        name == "Game" ? (entryGame_ ? &*entryGame_ : nullptr) : (saved_ ? &*saved_ : nullptr);
    const stage::Display display{settings_.displayDpi, settings_.pixelRatio,
                                 builtLargePrint_ ? 1.3f : 1.0f};
    const ScreenParts parts{platform_,   random_,       resources_,    width_,
                            height_,     display,       floatingText_, settings_,
                            statistics_, chosenTable(), saved,         folder_.trouble()};
    screen_ = kScreens.at(name)(parts);
    std::string problem;
    if (GameManager* table = screen_->table()) {
        if (entryGame_) {
            // Silently and unheard: the observers and the platform heard it when it was played.
            // Only the statistics hear it, as a game brought back is built, so as to count
            // what they do not hold of it yet.
            table->observer = hearReplay_ ? &statistics_ : nullptr;
            const bool replaying = platform_.replaying();
            platform_.setReplaying(true);
            // A replay runs in one go: the Strong seats' answers too, each in the frame its
            // work begins, as no frame of it is shown.
            table->thinkingPerFrame.reset();
            problem =
                replaySavedGame(screen_->stage(), *table, *entryGame_, [this] { screen_->tick(); });
            table->thinkingPerFrame = settings_.thinkingPerFrame;
            platform_.setReplaying(replaying);
            // From here on at the pace the player has chosen now, and with forced cards as the
            // player has them now: the answers they give are kept like any other.
            table->pace = timing::Pace{settings_.speed};
            table->playForcedCard = settings_.playForcedCard;
        }
        table->observer = &observers_;
    }
    builtFeltTint_ = feltTint(settings_.felt, settings_.deviceDark);
    tintFelt(screen_->stage(), builtFeltTint_);
    screen_->stage().setDeckColours(settings_.fourColourDeck ? stage::DeckColours::Four
                                                             : stage::DeckColours::Two);
    screen_->stage().markBuilt();
    return problem;
}

TableChoice App::chosenTable() const {
    return TableChoice(settings_.computers, settings_.rulesForRun.value_or(settings_.variant()));
}

void App::startCounting() {
    if (!entryGame_) {
        gameId_ = freshGameId();
        statistics_.startGame(gameId_, KeptStatistics::Start::New, chosenTable());
        return;
    }
    // A game brought back counts at the table it began at, whatever the settings say now.
    const TableChoice table(
        entryGame_->strongComputers ? ComputerPlayers::Strong : ComputerPlayers::Classic,
        entryGame_->variant);
    if (entryGame_->id != 0) {
        gameId_ = entryGame_->id;
        statistics_.startGame(gameId_, KeptStatistics::Start::Resumed, table);
    } else {
        gameId_ = freshGameId();
        statistics_.startGame(gameId_, KeptStatistics::Start::ResumedWithoutId, table);
    }
}

void App::resize(int width, int height) {
    if (width == width_ && height == height_) {
        return;
    }
    if (settings_.drawsNothing) {
        throw std::logic_error("a screen that nothing draws keeps no journal to lay it out again");
    }
    width_ = width;
    height_ = height;
    platform_.log("laid out again at " + std::to_string(width) + "x" + std::to_string(height));
    const stage::InputJournal journal = stage().journal();
    screen_.reset();
    // The screen is made again from the generator and the settings it first found, then every
    // frame and tap it took is replayed: the same decisions fall, the same cards glide, the
    // same switches turn, in the new layout. The observers and the platform heard it all the
    // first time (and the statistics counted it).
    random_ = entryRandom_;
    static_cast<PlayerSettings&>(settings_) = entrySettings_;
    platform_.setReplaying(true);
    build(screenName_);
    if (GameManager* t = table()) {
        t->observer = nullptr;
        t->thinkingPerFrame.reset();
    }
    for (const stage::InputJournal::Step& step : journal.steps) {
        stage().replay(step, [this] { screen_->tick(); });
    }
    platform_.setReplaying(false);
    if (GameManager* t = table()) {
        t->observer = &observers_;
        t->thinkingPerFrame = settings_.thinkingPerFrame;
    }
    ++visit_;
}
