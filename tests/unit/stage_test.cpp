#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "app/settings_controller.h"
#include "app/settings_design.h"
#include "stage/finger_press.h"
#include "stage/headless/headless_platform.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "table_fixture.h"

namespace {

using stage::ObjectKind;

class StageTest : public ::testing::Test {
  protected:
    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
    stage::Resources resources;
    stage::Stage s{platform, random, resources, 400, 300};

    stage::StageObject& button(const std::string& tag, stage::Vec2 at, int& taps) {
        stage::StageObject& b = s.create(ObjectKind::Button, tag);
        b.size = {100, 50};
        b.setPosition(at);
        b.onTap = [&taps] { ++taps; };
        return b;
    }
    void tapAt(stage::Vec2 p) {
        s.queueTap(p);
        s.update(1.0f / 60, [] {});
        s.endFrame();
    }
};

TEST_F(StageTest, AMissingTagIsAnErrorNotANull) {
    EXPECT_THROW(s.find("nothing"), std::logic_error);
    s.create(ObjectKind::Empty, "one");
    EXPECT_THROW(s.create(ObjectKind::Empty, "one"), std::logic_error);
    EXPECT_TRUE(s.has("one"));
}

TEST_F(StageTest, ChildrenMoveWithTheirPanel) {
    stage::StageObject& panel = s.create(ObjectKind::Panel, "panel");
    panel.setPosition({200, 150});
    stage::StageObject& child = s.create(ObjectKind::Text, "child", &panel);
    child.setLocalPosition({10, -20});
    EXPECT_EQ(child.position(), (stage::Vec2{210, 130}));
    panel.setPosition(kParked);
    EXPECT_EQ(child.position(), (kParked + stage::Vec2{10, -20}));
    child.setPosition({5, 5});
    EXPECT_EQ(child.localPosition(), (kParked * -1 + stage::Vec2{5, 5}));
}

TEST_F(StageTest, ATapReachesOnlyTheTopmostObjectUnderIt) {
    int below = 0;
    int above = 0;
    button("below", {200, 150}, below);
    stage::StageObject& top = button("above", {220, 150}, above);
    tapAt({210, 150});  // both lie under the point; the later one is drawn on top
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    s.raiseToTop(s.find("below"));
    tapAt({210, 150});
    EXPECT_EQ(below, 1);
    top.active = false;
    s.raiseToTop(top);
    tapAt({210, 150});
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
    tapAt({10, 10});  // nothing there
    EXPECT_EQ(below + above, 3);
}

TEST_F(StageTest, ADisabledButtonSwallowsItsTapAndADimmingLayerBlocksWhatLiesBelow) {
    int taps = 0;
    stage::StageObject& b = button("b", {200, 150}, taps);
    b.interactable = false;
    tapAt({200, 150});
    EXPECT_EQ(taps, 0);
    b.interactable = true;
    stage::StageObject& dark = s.create(ObjectKind::Panel, "darkPanel");
    dark.size = {400, 300};
    dark.blocksTaps = true;
    dark.setPosition({200, 150});
    tapAt({200, 150});
    EXPECT_EQ(taps, 0);
    dark.setPosition(kDarkParked);
    tapAt({200, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(StageTest, ATapMissesWhatAScrollingViewHasScrolledOutOfSight) {
    // A view 100 high over a list 200 high, its lower button out of sight below the view.
    stage::StageObject& view = s.create(ObjectKind::ScrollView, "view");
    view.size = {200, 100};
    view.contentHeight = 200;
    view.setPosition({200, 150});
    stage::StageObject& list = s.create(ObjectKind::Empty, "list", &view);
    int upper = 0;
    int lower = 0;
    for (auto [tag, y, taps] : {std::tuple{"upper", -50.0f, &upper}, {"lower", -150.0f, &lower}}) {
        stage::StageObject& b = s.create(ObjectKind::Button, tag, &list);
        b.size = {100, 50};
        b.setLocalPosition({0, y});
        // Captured by a copy of its own: clang 14 (the browser build's) captures no binding.
        b.onTap = [counter = taps] { ++*counter; };
    }
    s.setScrollPosition(view, 1);
    tapAt(s.find("lower").position());
    tapAt(s.find("upper").position());
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
    // Scrolled to its end, the lower one is in sight and the upper one is not.
    s.setScrollPosition(view, 0);
    tapAt(s.find("lower").position());
    tapAt(s.find("upper").position());
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

// A finger as a window hands it on: a button acts as it is let go inside it, and a press that
// wanders off it or drags presses nothing; anything else that takes taps (a card) takes its
// tap as the finger comes down. Each step is a frame, as the window's events arrive.
TEST_F(StageTest, AButtonActsWhenLetGoInsideItACardWhenTouched) {
    int buttonTaps = 0;
    int cardTaps = 0;
    button("b", {100, 150}, buttonTaps);
    stage::StageObject& card = s.create(ObjectKind::Card, "card");
    card.size = {60, 90};
    card.setPosition({300, 150});
    card.onTap = [&cardTaps] { ++cardTaps; };
    enum class Step { Down, Move, Up };
    struct Case {
        const char* what;
        std::vector<std::pair<Step, stage::Vec2>> steps;
        int buttonAt;  // the step after which the button has acted once, or -1 for never
        int cardAt;    // the same for the card
    };
    const Case cases[] = {
        {"pressed and let go: the button acts at the release",
         {{Step::Down, {100, 150}}, {Step::Up, {106, 154}}},
         1,
         -1},
        {"a tremor within the slop still presses it",
         {{Step::Down, {100, 150}}, {Step::Move, {106, 143}}, {Step::Up, {100, 150}}},
         2,
         -1},
        {"dragged beyond the slop and back: no press",
         {{Step::Down, {100, 150}}, {Step::Move, {100, 120}}, {Step::Up, {100, 150}}},
         -1,
         -1},
        {"let go off the button, even within the slop of a small one: no press",
         {{Step::Down, {145, 150}}, {Step::Up, {152, 150}}},
         -1,
         -1},
        {"a card takes its tap at the touch, before the release",
         {{Step::Down, {300, 150}}, {Step::Move, {300, 100}}, {Step::Up, {100, 150}}},
         -1,
         0},
        {"a drag from the card onto the button presses neither again",
         {{Step::Down, {300, 150}}, {Step::Up, {100, 150}}},
         -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buttonTaps = 0;
        cardTaps = 0;
        stage::FingerPress press;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto [step, at] = c.steps[i];
            if (step == Step::Down) {
                press.down(s, at);
            } else if (step == Step::Move) {
                press.move(at);
            } else {
                press.up(s, at);
            }
            s.update(1.0f / 60, [] {});
            s.endFrame();
            const int after = static_cast<int>(i);
            EXPECT_EQ(buttonTaps, c.buttonAt >= 0 && after >= c.buttonAt ? 1 : 0) << "step " << i;
            EXPECT_EQ(cardTaps, c.cardAt >= 0 && after >= c.cardAt ? 1 : 0) << "step " << i;
        }
    }
}

// The fault it mends: a drag begun on a setting's switch scrolls the rows and turns nothing.
TEST(SettingsScreen, ADragBegunOnASwitchScrollsAndTurnsNothing) {
    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
    stage::Resources resources;
    stage::Stage stage(platform, random, resources, 360, 640);
    stage.setDisplay({160, 1.3f});
    PlayerSettings settings;
    SettingsController controller(stage, settings);
    buildSettingsScreen(stage, controller);
    const stage::StageObject& panel = stage.find("settingsPanel");
    ASSERT_GT(panel.contentHeight, panel.size.y) << "the rows do not scroll at this size";
    const PlayerSettings before = settings;
    const float scrolledFrom = panel.scrollPosition;
    stage::FingerPress press;
    stage::Vec2 finger = stage.find("soundSwitch").position();
    press.down(stage, finger);
    stage.update(1.0f / 60, [] {});
    // Upwards, a few points a frame, the rows going with the finger.
    for (int f = 0; f < 20; ++f) {
        finger.y += 8;
        stage.queueScroll(finger, 8);
        press.move(finger);
        stage.update(1.0f / 60, [] {});
    }
    press.up(stage, finger);
    stage.update(1.0f / 60, [] {});
    EXPECT_NE(panel.scrollPosition, scrolledFrom);
    EXPECT_EQ(settings, before);
    // The same switch pressed and let go turns.
    const stage::Vec2 sound = stage.find("soundSwitch").position();
    press.down(stage, sound);
    press.up(stage, sound);
    stage.update(1.0f / 60, [] {});
    EXPECT_NE(settings.soundOn, before.soundOn);
}

TEST_F(StageTest, AnExpiredObjectGoesWithItsChildren) {
    stage::StageObject& parent = s.create(ObjectKind::Empty, "parent");
    s.create(ObjectKind::Text, "child", &parent);
    s.destroyAfter(parent, 0.05);
    for (int i = 0; i < 2; ++i) {
        s.update(1.0f / 60, [] {});
    }
    EXPECT_TRUE(s.has("child"));
    s.update(1.0f / 60, [] {});
    EXPECT_FALSE(s.has("parent"));
    EXPECT_FALSE(s.has("child"));
}

// The stage keeps its objects in slots that a destroyed object frees for another: what is left
// is still found by its tag, by a tap and by the back control (which names its object by its
// creation number), and two expiries due together, one of a child of the other, both go.
TEST_F(StageTest, DestroyingObjectsLeavesEveryOtherWhereItWas) {
    int tapsA = 0;
    int tapsB = 0;
    int tapsBack = 0;
    button("a", {50, 50}, tapsA);
    stage::StageObject& panel = s.create(ObjectKind::Empty, "panel");
    s.create(ObjectKind::Text, "p1", &panel);
    s.create(ObjectKind::Text, "p2", &panel);
    button("b", {200, 50}, tapsB);
    button("backBtn", {300, 200}, tapsBack);
    const std::size_t before = s.objectCount();
    s.destroy(panel);
    EXPECT_EQ(s.objectCount(), before - 3);
    EXPECT_FALSE(s.has("panel") || s.has("p1") || s.has("p2"));
    EXPECT_TRUE(s.has("a") && s.has("b") && s.has("backBtn"));
    tapAt({50, 50});
    tapAt({200, 50});
    ASSERT_TRUE(s.back());
    s.update(1.0f / 60, [] {});
    EXPECT_EQ(tapsA, 1);
    EXPECT_EQ(tapsB, 1);
    EXPECT_EQ(tapsBack, 1);

    stage::StageObject& outer = s.create(ObjectKind::Empty, "outer");
    stage::StageObject& inner = s.create(ObjectKind::Text, "inner", &outer);
    s.destroyAfter(inner, 0);
    s.destroyAfter(outer, 0);
    s.update(1.0f / 60, [] {});
    EXPECT_FALSE(s.has("outer") || s.has("inner"));
    EXPECT_EQ(s.objectCount(), before - 3);
}

// Draws between frames (a player in seat 1 choosing) go in the journal as runs of one range,
// and a replay on a stage built again draws them again, so its streams stand where these do.
TEST_F(StageTest, DrawsBetweenFramesAreJournaledAsRunsAndDrawnAgainOnReplay) {
    int taps = 0;
    button("b", {200, 150}, taps);
    for (int i = 0; i < 5; ++i) {
        s.randomRange(0, 24);
    }
    s.randomRange(0, 3);
    s.randomRange(0, 24);
    tapAt({200, 150});
    ASSERT_EQ(s.journal().steps.size(), 1u);
    const auto& events = s.journal().steps[0].events;
    using Kind = stage::InputJournal::Event::Kind;
    ASSERT_EQ(events.size(), 4u);
    const std::uint32_t counts[] = {5, 1, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].kind, Kind::DrawInt);
        EXPECT_EQ(events[i].count, counts[i]) << i;
    }
    EXPECT_EQ(events[3].kind, Kind::Tap);

    stage::RandomStreams again{1};
    stage::Stage replayed{platform, again, resources, 400, 300};
    int replayedTaps = 0;
    replayed.create(ObjectKind::Button, "b").onTap = [&replayedTaps] { ++replayedTaps; };
    for (const auto& step : s.journal().steps) {
        replayed.replay(step, [] {});
    }
    EXPECT_EQ(again.game.drawn(), random.game.drawn());
    EXPECT_EQ(replayedTaps, 1);
}

TEST_F(StageTest, AStageWithoutAJournalPlaysTheSameAndKeepsNone) {
    s.setJournaled(false);
    int taps = 0;
    button("b", {200, 150}, taps);
    s.randomRange(0, 24);
    tapAt({200, 150});
    s.advanceIdle(10, 1.0f / 60);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(random.game.drawn(), 1u);
    EXPECT_TRUE(s.journal().steps.empty());
}

class TableTapTest : public TableTest {};

TEST_F(TableTapTest, NoThanksClosesTheAdvertisementOffer) {
    openWithOffer();
    frames(1);
    ASSERT_TRUE(shown("adPanel"));
    tap("noThanksBtn");
    EXPECT_EQ(at("adPanel"), kParked);
}

TEST_F(TableTapTest, TheDesignHoldsEveryTagTheTableLooksUp) {
    for (const char* tag :
         {"Manager",     "Canvas",  "me",    "p1",   "p2",      "p3",         "wait",
          "diamond",     "heart",   "spade", "club", "PE",      "darkPanel",  "msgPanel",
          "trumpPanel",  "hBtn",    "dBtn",  "cBtn", "sBtn",    "alonePanel", "noTrumpPanel",
          "swapCardMsg", "loPanel", "t1",    "t2",   "goPanel", "goText1",    "goText2",
          "adPanel",     "m1",      "m2",    "d1",   "d2",      "aHands",     "bHands",
          "soundOff",    "soundON"}) {
        EXPECT_TRUE(stage().has(tag)) << tag;
    }
    for (int r = 1; r <= 15; ++r) {
        for (int team = 1; team <= 2; ++team) {
            const std::string tag = "r" + std::to_string(r) + "t" + std::to_string(team);
            EXPECT_TRUE(stage().has(tag)) << tag;
        }
    }
    // Panels the table has not opened yet wait off-screen.
    for (const char* tag : {"trumpPanel", "alonePanel", "noTrumpPanel", "swapCardMsg", "loPanel",
                            "goPanel", "heart", "spade", "club", "soundON"}) {
        EXPECT_EQ(at(tag), kParked) << tag;
    }
}

}  // namespace
