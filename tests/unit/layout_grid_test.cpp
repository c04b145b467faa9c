#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/sim/seat_one_player.h"
#include "data_folder.h"
#include "layout_check.h"
#include "stage/display.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "store/folder.h"
#include "table/game_manager.h"
#include "table/parking.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A moment of a screen worth checking: the screen, and when the moment has come. A moment
// that play by the built-in player hardly ever brings is brought about by `force` once the
// play has come as far as `reached`.
struct Moment {
    const char* name;
    const char* screen;
    std::function<bool(App&)> reached;
    std::function<void(App&)> force = {};
    bool cardsAtRest = true;  // false while the deck is dealt from the dealer's place
    bool keptGame = false;    // a game is kept in progress, so the menu offers Continue
};

bool shown(App& app, const char* dialog) {
    const GameManager* t = app.table();
    return t != nullptr && app.stage().find(dialog).position() == t->centre();
}

// The table's moments, each a question or a state of the hand.
const std::vector<Moment> kMoments = {
    {"the menu", "Menu", [](App&) { return true; }},
    {"the menu with Continue",
     "Menu",
     [](App& a) { return a.stage().has("continueBtn"); },
     {},
     true,
     true},
    {"start a new game?",
     "Menu",
     [](App& a) {
         return a.stage().has("newGamePanel") &&
                a.stage().find("newGamePanel").position() ==
                    stage::Vec2{static_cast<float>(a.width()) / 2,
                                static_cast<float>(a.height()) / 2};
     },
     {},
     true,
     true},
    {"the help", "Help", [](App&) { return true; }},
    {"the settings", "Settings", [](App&) { return true; }},
    {"the statistics", "Statistics", [](App&) { return true; }},
    {"the advertisement offer", "Game", [](App& a) { return shown(a, "adPanel"); }},
    {"the deal",
     "Game",
     [](App& a) { return !shown(a, "adPanel") && a.table()->s >= 12; },
     {},
     false},
    {"order up?", "Game", [](App& a) { return shown(a, "msgPanel"); }},
    {"name a suit", "Game", [](App& a) { return shown(a, "trumpPanel"); }},
    {"play alone?", "Game", [](App& a) { return shown(a, "alonePanel"); }},
    {"give up a card", "Game", [](App& a) { return shown(a, "swapCardMsg"); }},
    {"nobody named trump", "Game", [](App& a) { return shown(a, "msgPanel"); },
     [](App& a) {
         // Everyone has passed twice.
         GameManager& t = *a.table();
         a.stage().find("msgPanel").setPosition(kParked);
         rules::CourseState s = t.course().state();
         s.passCtr = 8;
         s.faceupRound = false;
         s.phase = rules::Phase::NoTrump;
         t.setUp(s);
         t.whoNext();
         ASSERT_TRUE(shown(a, "noTrumpPanel"));
     }},
    {"mid-trick", "Game",
     [](App& a) {
         const GameManager& t = *a.table();
         return t.dealDone && t.myCardCtr == 3 && t.myThrow >= 0 &&
                a.table()->card(t.myThrow).object().position() == t.stackPos[0];
     }},
    {"the score sheet", "Game", [](App& a) { return shown(a, "loPanel"); }},
    {"game over", "Game", [](App& a) { return shown(a, "goPanel"); }},
    {"leave this game?", "Game", [](App& a) { return shown(a, "msgPanel"); },
     [](App& a) {
         // Asked over the first question, as Menu asks at any moment of the game.
         a.stage().queueTap(a.stage().find("backBtn").position());
         a.frame(kStep);
         ASSERT_TRUE(shown(a, "leavePanel"));
     }},
};

const std::vector<std::pair<int, int>> kSizes = {
    {320, 320},  {360, 640},   {640, 360},   {390, 844},   {844, 390},  {800, 1280},
    {1280, 800}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {7680, 4320}};

// An app brought to the moment by the built-in player tapping as a finger would, so that the
// app can then be resized to every size of the grid and replay its way to the same moment.
std::unique_ptr<App> reach(stage::Platform& platform, const Moment& moment, bool largePrint,
                           std::pair<int, int> size = {1280, 800}) {
    AppSettings settings;
    settings.largePrint = largePrint;
    if (moment.keptGame) {
        // A game kept in progress, which the menu reads when it is made.
        static const DataFolder folder("layout-grid");
        store::Folder(platform, folder.path()).save<GameFile>(SavedGame{});
        settings.dataFolder = folder.string();
    }
    // Some questions come up only in some games: the first seeds that lead to one.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        auto app =
            std::make_unique<App>(platform, seed, size.first, size.second, settings, moment.screen);
        SeatOnePlayer player;
        for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
            if (app->screenName() != moment.screen) {
                break;
            }
            if (moment.reached(*app)) {
                return app;
            }
            if (!app->stage().tapsPending()) {
                if (const auto at = player.nextTap(*app)) {
                    app->stage().queueTap(*at);
                }
            }
            app->frame(kStep);
        }
    }
    return nullptr;
}

class LayoutGrid : public ::testing::TestWithParam<bool> {};

TEST_P(LayoutGrid, EveryMomentFitsEverySize) {
    const bool largePrint = GetParam();
    const float tapSize = stage::minimumTapSize({});
    auto check = [&](const Moment& moment, App& app) {
        for (const std::string& problem :
             layoutProblems(app.stage(), tapSize, moment.cardsAtRest)) {
            ADD_FAILURE() << moment.name << " at " << app.width() << "x" << app.height()
                          << (largePrint ? " in large print" : "") << ": " << problem;
        }
    };
    for (const Moment& moment : kMoments) {
        stage::HeadlessPlatform platform(false, 10);
        if (moment.force) {
            for (const auto& size : kSizes) {
                const auto app = reach(platform, moment, largePrint, size);
                ASSERT_NE(app, nullptr) << "no game reached " << moment.name;
                moment.force(*app);
                check(moment, *app);
            }
            continue;
        }
        const auto app = reach(platform, moment, largePrint);
        ASSERT_NE(app, nullptr) << "no game reached " << moment.name;
        for (const auto& [w, h] : kSizes) {
            app->resize(w, h);
            ASSERT_TRUE(moment.reached(*app)) << moment.name << " at " << w << "x" << h;
            check(moment, *app);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Print, LayoutGrid, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Large" : "Normal"; });

}  // namespace
