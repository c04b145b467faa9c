#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/saved_game.h"
#include "app/sim/seat_one_player.h"
#include "app/statistics.h"
#include "data_folder.h"
#include "layout_check.h"
#include "stage/display.h"
#include "stage/headless/headless_platform.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "store/folder.h"
#include "table/game_manager.h"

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
    bool keptTables = false;  // statistics are kept of two tables, the longest named among them
};

// Whether the table's record says the dialog of this panel is open.
bool shown(App& app, const char* dialog) {
    const GameManager* t = app.table();
    for (std::size_t d = 0; d < kDialogCount && t != nullptr; ++d) {
        if (std::string(kDialogFacts[d].tag) == dialog) {
            return t->isShown(static_cast<Dialog>(d));
        }
    }
    return false;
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
    {"the statistics of two tables",
     "Statistics",
     [](App& a) { return a.stage().has("nextTableBtn"); },
     {},
     true,
     false,
     true},
    {"reset these statistics?", "Statistics", [](App&) { return true; },
     [](App& a) {
         a.stage().queueTap(a.stage().find("resetBtn").position());
         a.frame(kStep);
         ASSERT_NE(a.stage().find("resetPanel").position(), kParked);
     },
     true, false, true},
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
         t.hide(Dialog::OrderUp);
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

// The screens of the grid, sides in points: every size at one pixel a point, and the phones
// and a tablet at the densities their pages have.
struct Screen {
    int width;
    int height;
    float pixelRatio;
    int pixelWidth() const { return static_cast<int>(static_cast<float>(width) * pixelRatio); }
    int pixelHeight() const { return static_cast<int>(static_cast<float>(height) * pixelRatio); }
};

std::vector<Screen> gridScreens() {
    std::vector<Screen> screens;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{320, 320},
                                                               {360, 640},
                                                               {640, 360},
                                                               {390, 844},
                                                               {844, 390},
                                                               {800, 1280},
                                                               {1280, 800},
                                                               {1920, 1080},
                                                               {2560, 1440},
                                                               {3840, 2160},
                                                               {7680, 4320}}) {
        screens.push_back({w, h, 1});
    }
    for (const float ratio : {2.0f, 3.0f}) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{
                 {390, 844}, {844, 390}, {360, 800}, {412, 915}, {768, 1024}}) {
            screens.push_back({w, h, ratio});
        }
    }
    // The same phones less their unsafe edges, which the page leaves out of the canvas: 47
    // points at the sides held sideways, 47 at the top and 34 at the foot held upright.
    for (const float ratio : {1.0f, 3.0f}) {
        screens.push_back({844 - 2 * 47, 390, ratio});
        screens.push_back({390, 844 - 47 - 34, ratio});
    }
    return screens;
}

const std::vector<Screen> kScreens = gridScreens();

// An app brought to the moment by the built-in player tapping as a finger would, so that the
// app can then be resized to every size of the grid and replay its way to the same moment.
std::unique_ptr<App> reach(stage::Platform& platform, const Moment& moment, bool largePrint,
                           const Screen& screen) {
    AppSettings settings;
    settings.largePrint = largePrint;
    settings.pixelRatio = screen.pixelRatio;
    if (moment.keptGame) {
        // A game kept in progress, which the menu reads when it is made.
        static const DataFolder folder("layout-grid");
        store::Folder(platform, folder.path()).save<GameFile>(SavedGame{});
        settings.dataFolder = folder.string();
    }
    if (moment.keptTables) {
        static const DataFolder folder("layout-grid-tables");
        Statistics some;
        some.countGame("win");
        rules::Variant rules;
        rules.pointsToWin = 5;
        rules.allPass = rules::Variant::AllPass::DealerNames;
        rules.aloneAllowed = false;
        store::Folder(platform, folder.path())
            .save<StatisticsFile>(
                {{{TableChoice{}, some}, {TableChoice(ComputerPlayers::Strong, rules), some}}, {}});
        settings.dataFolder = folder.string();
    }
    // Some questions come up only in some games: the first seeds that lead to one.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        auto app = std::make_unique<App>(platform, seed, screen.pixelWidth(), screen.pixelHeight(),
                                         settings, moment.screen);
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

// What only the table's own moments must show, besides what every screen must.
void checkTheTable(App& app, std::vector<std::string>& problems) {
    const GameManager* t = app.table();
    if (t == nullptr) {
        return;
    }
    const stage::Stage& stage = app.stage();
    auto box = [](const stage::StageObject& o) {
        return std::array<float, 4>{o.position().x - o.size.x / 2, o.position().y - o.size.y / 2,
                                    o.position().x + o.size.x / 2, o.position().y + o.size.y / 2};
    };
    auto overlaps = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return std::min(a[2], b[2]) - std::max(a[0], b[0]) > 1 &&
               std::min(a[3], b[3]) - std::max(a[1], b[1]) > 1;
    };
    // A question leaves the user's hand and the turned card in view.
    for (const char* question : {"msgPanel", "trumpPanel", "alonePanel"}) {
        const stage::StageObject& panel = stage.find(question);
        if (panel.position() == kParked) {
            continue;
        }
        std::vector<int> inView;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            if (t->myCardsList.at(slot) != GameManager::kPlayed) {
                inView.push_back(t->myCardsList[slot]);
            }
        }
        if (t->cards[23].state == Card::kFaceUp) {
            inView.push_back(23);
        }
        for (const int card : inView) {
            if (overlaps(box(panel), box(t->cards.at(static_cast<std::size_t>(card)).object()))) {
                problems.push_back(std::string(question) + " covers card" + std::to_string(card));
            }
        }
    }
    // Each seat's card of a trick lies nearer its own hand (the middle of its row) than any
    // other seat's.
    auto handMiddle = [&](std::size_t seat) {
        stage::Vec2 sum;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            sum = sum + t->fixPositions.at(5 * seat + slot);
        }
        return sum * 0.2f;
    };
    for (std::size_t seat = 0; seat < 4; ++seat) {
        auto distance = [&](std::size_t hand) {
            const stage::Vec2 d = handMiddle(hand) - t->stackPos[seat];
            return std::hypot(d.x, d.y);
        };
        for (std::size_t other = 0; other < 4; ++other) {
            if (other != seat && distance(other) <= distance(seat)) {
                problems.push_back("seat " + std::to_string(seat + 1) +
                                   "'s trick card lies nearer seat " + std::to_string(other + 1) +
                                   "'s hand than its own");
            }
        }
    }
}

class LayoutGrid : public ::testing::TestWithParam<bool> {};

TEST_P(LayoutGrid, EveryMomentFitsEverySize) {
    const bool largePrint = GetParam();
    auto check = [&](const Moment& moment, App& app, const Screen& screen) {
        std::vector<std::string> problems = layoutProblems(app.stage(), moment.cardsAtRest);
        checkTheTable(app, problems);
        for (const std::string& problem : problems) {
            ADD_FAILURE() << moment.name << " at " << screen.width << "x" << screen.height
                          << " points, " << screen.pixelRatio << " pixels a point"
                          << (largePrint ? " in large print" : "") << ": " << problem;
        }
    };
    for (const Moment& moment : kMoments) {
        stage::HeadlessPlatform platform(false, 10);
        if (moment.force) {
            for (const Screen& screen : kScreens) {
                const auto app = reach(platform, moment, largePrint, screen);
                ASSERT_NE(app, nullptr) << "no game reached " << moment.name;
                moment.force(*app);
                check(moment, *app, screen);
            }
            continue;
        }
        // One game for each density, laid out again at every size of that density.
        std::unique_ptr<App> app;
        float density = 0;
        for (const Screen& screen : kScreens) {
            if (screen.pixelRatio != density) {
                density = screen.pixelRatio;
                app = reach(platform, moment, largePrint, screen);
                ASSERT_NE(app, nullptr) << "no game reached " << moment.name;
            }
            app->resize(screen.pixelWidth(), screen.pixelHeight());
            ASSERT_TRUE(moment.reached(*app))
                << moment.name << " at " << screen.width << "x" << screen.height;
            check(moment, *app, screen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Print, LayoutGrid, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Large" : "Normal"; });

}  // namespace
