#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/popup_design.h"
#include "shell/floating_text.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "stage/text_fit.h"

namespace {

class FloatingTextTest : public ::testing::Test {
  protected:
    FloatingTextTest() { addAppResources(resources); }

    std::unique_ptr<stage::Stage> newScreen() {
        auto s = std::make_unique<stage::Stage>(platform, random, resources, 1280, 800);
        s->create(stage::ObjectKind::Empty, "Canvas");
        s->create(stage::ObjectKind::Empty, "me").setPosition({300, 200});
        s->create(stage::ObjectKind::Empty, "p2").setPosition({640, 700});
        return s;
    }
    static void frames(stage::Stage& s, int n) {
        for (int i = 0; i < n; ++i) {
            s.update(1.0f / 60, [] {});
            s.endFrame();
        }
    }
    long countLines(const std::string& line) const {
        const auto& lines = platform.logLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    stage::HeadlessPlatform platform;
    stage::RandomStreams random{1};
    stage::Resources resources;
    FloatingTextController controller;
};

TEST_F(FloatingTextTest, TwoPopupsAtOnceEachLiveTheirOwnClip) {
    auto s = newScreen();
    controller.Initialize(*s);
    const std::size_t before = s->objectCount();
    controller.CreateFloatingText("Pass", s->find("me"));
    frames(*s, 30);
    controller.CreateFloatingText("I Order it Up", s->find("p2"));
    const std::size_t both = s->objectCount();
    EXPECT_GT(both, before);

    // Each rises from its own marker and fades.
    std::vector<const stage::StageObject*> labels;
    for (const stage::StageObject* popup : s->find("Canvas").children()) {
        labels.push_back(popup->children().front());
    }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "Pass");
    EXPECT_EQ(labels[1]->text, "I Order it Up");
    EXPECT_GT(labels[0]->position().y, 200);
    EXPECT_LT(labels[0]->alpha, 1);

    frames(*s, 31);  // the first popup's one second is over; the second's is not
    EXPECT_EQ(s->find("Canvas").children().size(), 1u);
    EXPECT_EQ(s->find("Canvas").children().front()->children().front()->text, "I Order it Up");
    frames(*s, 30);
    EXPECT_TRUE(s->find("Canvas").children().empty());
    EXPECT_EQ(s->objectCount(), before);
    EXPECT_EQ(countLines("1"), 2);  // each popup logs how many clips it plays
}

TEST_F(FloatingTextTest, OneControllerServesTheNextScreenAfterTheFirstHasGone) {
    auto first = newScreen();
    controller.Initialize(*first);
    first.reset();
    auto second = newScreen();
    controller.Initialize(*second);
    // The canvas is the new screen's.
    controller.CreateFloatingText("Maker", second->find("me"));
    EXPECT_EQ(second->find("Canvas").children().size(), 1u);
}

TEST_F(FloatingTextTest, APopupAtTheEdgeStaysWhollyOnScreen) {
    auto s = newScreen();
    controller.Initialize(*s);
    stage::StageObject& edge = s->create(stage::ObjectKind::Empty, "edge");
    edge.setPosition({5, 400});
    controller.CreateFloatingText("I Order it Up", edge);
    const stage::StageObject* label = s->find("Canvas").children().front()->children().front();
    EXPECT_GE(label->position().x - label->size.x / 2, 0);
    EXPECT_EQ(label->position().y, 400);
}

// A popup stands beside what it comes from, on the side toward the middle of the screen,
// never over it, inside the screen all its life, its pill as large as its words at their own
// size: at a plate by each edge of a wide screen, and at a narrow one's edge with long words.
TEST_F(FloatingTextTest, APopupStandsBesideItsPlateTowardTheMiddleAndInsideTheScreen) {
    struct PlaceCase {
        const char* what;
        int width;
        int height;
        stage::Vec2 plate;  // its centre; a name plate's size
        const char* words;
    };
    const PlaceCase cases[] = {
        {"left edge", 1920, 1080, {70, 600}, "Left takes the trick"},
        {"right edge", 1920, 1080, {1850, 600}, "Right takes the trick"},
        {"top", 1920, 1080, {960, 1060}, "I Order it Up"},
        {"bottom", 1920, 1080, {960, 20}, "Pass"},
        {"narrow screen", 320, 640, {290, 400}, "Partner takes the trick"},
    };
    for (const PlaceCase& c : cases) {
        stage::Stage s(platform, random, resources, c.width, c.height);
        s.create(stage::ObjectKind::Empty, "Canvas");
        stage::StageObject& plate = s.create(stage::ObjectKind::Text, "plate");
        plate.size = {120, 34};
        plate.setPosition(c.plate);
        controller.Initialize(s);
        controller.CreateFloatingText(c.words, plate);
        const stage::StageObject& pill = *s.find("Canvas").children().front()->children().front();
        const stage::Vec2 p = pill.position();
        const float rise = pill.animator->clips.front().rise;
        EXPECT_GE(p.x - pill.size.x / 2, 0) << c.what;
        EXPECT_LE(p.x + pill.size.x / 2, static_cast<float>(c.width)) << c.what;
        EXPECT_GE(p.y - pill.size.y / 2, 0) << c.what;
        EXPECT_LE(p.y + pill.size.y / 2 + rise, static_cast<float>(c.height)) << c.what;
        // Clear of its plate as it appears and as it has risen at the end of its life.
        const bool apartAcross = std::abs(p.x - c.plate.x) >= (pill.size.x + plate.size.x) / 2;
        for (const float risen : {0.0f, rise}) {
            const bool apartUpDown =
                std::abs(p.y + risen - c.plate.y) >= (pill.size.y + plate.size.y) / 2;
            EXPECT_TRUE(apartAcross || apartUpDown) << c.what << ": over its plate, " << risen;
        }
        // Toward the middle: no farther from it than the plate.
        const stage::Vec2 middle{static_cast<float>(c.width) / 2, static_cast<float>(c.height) / 2};
        EXPECT_LE(std::hypot(p.x - middle.x, p.y - middle.y),
                  std::hypot(c.plate.x - middle.x, c.plate.y - middle.y))
            << c.what;
        // Drawn at its own size within its pill.
        const stage::TextFit fit = stage::fitText(pill.text, pill.textStyle.px, true, pill.size);
        EXPECT_EQ(fit.px, std::round(pill.textStyle.px)) << c.what;
        EXPECT_LE(fit.extent.x, pill.size.x) << c.what;
        EXPECT_LE(fit.extent.y, pill.size.y) << c.what;
    }
}

TEST_F(FloatingTextTest, APopupBeforeInitializeIsRefused) {
    auto s = newScreen();
    EXPECT_THROW(controller.CreateFloatingText("Pass", s->find("me")), std::logic_error);
}

}  // namespace
