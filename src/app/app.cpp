#include "app/app.h"

#include <stdexcept>

#include "app/menu_design.h"
#include "app/popup_design.h"
#include "app/table_design.h"
#include "shell/menu.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

class TableScreen : public Screen {
  public:
    TableScreen(stage::Platform& platform, stage::Random& random, const stage::Resources& resources,
                FloatingTextController& floatingText, int width, int height)
        : stage_(std::make_unique<stage::Stage>(platform, random, resources, width, height)),
          table_(std::make_unique<GameManager>(*stage_, floatingText)) {
        buildTableScreen(*stage_, *table_, layoutTable(width, height));
        table_->start();
    }
    ~TableScreen() override {
        // The routines go first: they belong to the table and touch its objects.
        stage_.reset();
        table_.reset();
    }

    stage::Stage& stage() override { return *stage_; }
    void tick() override { table_->update(); }
    GameManager* table() override { return table_.get(); }

  private:
    std::unique_ptr<stage::Stage> stage_;
    std::unique_ptr<GameManager> table_;
};

class MenuScreen : public Screen {
  public:
    MenuScreen(stage::Platform& platform, stage::Random& random, const stage::Resources& resources,
               int width, int height)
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

}  // namespace

App::App(stage::Platform& platform, std::uint32_t seed, int width, int height)
    : platform_(platform), random_(seed), width_(width), height_(height) {
    addAppResources(resources_);
    enter("Game");
}

App::~App() = default;

void App::setTableObserver(TableObserver* observer) {
    observer_ = observer;
    if (GameManager* t = table()) {
        t->observer = observer;
    }
}

void App::updateScreen(float dt) {
    screen_->stage().update(dt, [this] { screen_->tick(); });
}

void App::finishFrame() {
    stage::Stage& s = screen_->stage();
    s.endFrame();
    if (const auto& next = s.requestedScreen()) {
        enter(std::string(*next));
    }
}

void App::enter(const std::string& name) {
    if (name != "Game" && name != "Menu") {
        throw std::logic_error("no screen named '" + name + "'");
    }
    // The old screen goes first, its routines and objects with it.
    screen_.reset();
    if (name == "Game") {
        screen_ = std::make_unique<TableScreen>(platform_, random_, resources_, floatingText_,
                                                width_, height_);
        screen_->table()->observer = observer_;
    } else {
        screen_ = std::make_unique<MenuScreen>(platform_, random_, resources_, width_, height_);
    }
    screenName_ = name;
    ++visit_;
}
