#include "app/app.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "app/confetti_design.h"
#include "app/help_design.h"
#include "app/menu_design.h"
#include "app/popup_design.h"
#include "app/settings_design.h"
#include "app/settings_file.h"
#include "app/statistics_design.h"
#include "app/table_design.h"
#include "shell/help.h"
#include "shell/local_ads.h"
#include "shell/menu.h"
#include "shell/settings_controller.h"
#include "shell/show_ad.h"
#include "shell/statistics_controller.h"
#include "shell/ui_particle_system.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/table_observer.h"

namespace {

class TableScreen : public Screen {
  public:
    TableScreen(stage::Platform& platform, stage::RandomStreams& random,
                const stage::Resources& resources, FloatingTextController& floatingText,
                AppSettings& settings, int width, int height)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          table_(std::make_unique<GameManager>(*stage_, floatingText)),
          adService_(settings.ads == AdsMode::Local
                         ? std::unique_ptr<stage::AdService>(std::make_unique<LocalAds>(*stage_))
                         : std::make_unique<NoAds>()),
          ads_(std::make_unique<ShowAd>(*stage_, *table_, *adService_)),
          settings_(settings) {
        buildTableScreen(*stage_, *table_, *ads_, layoutTable(width, height));
        effect_ = &stage_->find("PE");
        table_->pace = timing::Pace{settings.speed};
        table_->groupTrumps = settings.groupTrumps;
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
        if (!confetti_ && effect_->position().x >= 0) {
            confetti_ = makeConfetti(*stage_, *effect_);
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
};

class MenuScreen : public Screen {
  public:
    MenuScreen(stage::Platform& platform, stage::RandomStreams& random,
               const stage::Resources& resources, int width, int height)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          menu_(*stage_) {
        buildMenuScreen(*stage_, menu_);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    MenuBehaviourScript menu_;
};

class HelpScreen : public Screen {
  public:
    HelpScreen(stage::Platform& platform, stage::RandomStreams& random,
               const stage::Resources& resources, int width, int height, std::string address)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          help_(*stage_, std::move(address)) {
        buildHelpScreen(*stage_, help_);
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
    SettingsScreen(stage::Platform& platform, stage::RandomStreams& random,
                   const stage::Resources& resources, int width, int height,
                   PlayerSettings& settings)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          settings_(*stage_, settings) {
        buildSettingsScreen(*stage_, settings_);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    SettingsController settings_;
};

class StatisticsScreen : public Screen {
  public:
    StatisticsScreen(stage::Platform& platform, stage::RandomStreams& random,
                     const stage::Resources& resources, int width, int height,
                     Statistics& statistics)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          statistics_(*stage_, statistics) {
        buildStatisticsScreen(*stage_, statistics_);
    }
    stage::Stage& stage() override { return *stage_; }
    void tick() override {}

  private:
    std::unique_ptr<stage::Stage> stage_;
    StatisticsController statistics_;
};

}  // namespace

App::App(stage::Platform& platform, std::uint32_t seed, int width, int height, AppSettings settings,
         std::string firstScreen)
    : platform_(platform),
      random_(seed),
      width_(width),
      height_(height),
      folder_(platform, settings.dataFolder),
      settings_(std::move(settings)) {
    addAppResources(resources_);
    if (const auto kept = folder_.load<SettingsFile>()) {
        static_cast<PlayerSettings&>(settings_) = *kept;
    }
    keptSettings_ = settings_;
    if (const auto kept = folder_.load<StatisticsFile>()) {
        statistics_ = *kept;
    }
    keptStatistics_ = statistics_;
    enter(firstScreen);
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
    if (const auto& next = s.requestedScreen()) {
        enter(std::string(*next));
    }
}

void App::keepChanges() {
    const PlayerSettings& settings = settings_;
    if (!(settings == keptSettings_)) {
        folder_.save<SettingsFile>(settings);
        keptSettings_ = settings;
    }
    if (!(statistics_ == keptStatistics_)) {
        folder_.save<StatisticsFile>(statistics_);
        keptStatistics_ = statistics_;
    }
}

namespace {
using ScreenMaker = std::unique_ptr<Screen> (*)(App::ScreenParts&);

// Every screen by its name: a new screen is one line here and its class above.
const std::map<std::string, ScreenMaker, std::less<>> kScreens = {
    {"Game",
     [](App::ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<TableScreen>(p.platform, p.random, p.resources, p.floatingText,
                                              p.settings, p.width, p.height);
     }},
    {"Menu",
     [](App::ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<MenuScreen>(p.platform, p.random, p.resources, p.width, p.height);
     }},
    {"Help",
     [](App::ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<HelpScreen>(p.platform, p.random, p.resources, p.width, p.height,
                                             p.settings.helpDocumentAddress);
     }},
    {"Settings",
     [](App::ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<SettingsScreen>(p.platform, p.random, p.resources, p.width,
                                                 p.height, p.settings);
     }},
    {"Statistics",
     [](App::ScreenParts& p) -> std::unique_ptr<Screen> {
         return std::make_unique<StatisticsScreen>(p.platform, p.random, p.resources, p.width,
                                                   p.height, p.statistics);
     }},
};
}  // namespace

void App::enter(const std::string& name) {
    const auto maker = kScreens.find(name);
    if (maker == kScreens.end()) {
        throw std::logic_error("no screen named '" + name + "'");
    }
    // The old screen goes first, its routines and objects with it.
    screen_.reset();
    ScreenParts parts{platform_, random_,     resources_, floatingText_,
                      settings_, statistics_, width_,     height_};
    screen_ = maker->second(parts);
    if (GameManager* table = screen_->table()) {
        table->observer = &observers_;
        observers_.newTable();
    }
    screen_->stage().setDeckColours(settings_.fourColourDeck ? stage::DeckColours::Four
                                                             : stage::DeckColours::Two);
    screenName_ = name;
    ++visit_;
}
