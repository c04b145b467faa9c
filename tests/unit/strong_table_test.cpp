#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "app/sim/table_simulation.h"
#include "data_folder.h"
#include "table_fixture.h"

namespace {

// The hint shows what the Strong player would do in the user's place and gives nothing: no
// answer is recorded, no number drawn from the game's stream, and the same moment always gets
// the same hint.
class HintTest : public TableTest {
  protected:
    void SetUp() override {
        open();
        deal();
        quiet();
    }
    // The object the hint highlights now, and that nothing else of the game moved for it.
    const stage::StageObject* hinted() {
        const std::size_t answers = table().userDecisions.size();
        const std::uint64_t drawn = stage().gameDrawn();
        table().showHint();
        EXPECT_EQ(table().userDecisions.size(), answers);
        EXPECT_EQ(stage().gameDrawn(), drawn);
        const stage::StageObject* found = nullptr;
        std::vector<const stage::StageObject*> left = {&stage().root()};
        while (!left.empty()) {
            const stage::StageObject* o = left.back();
            left.pop_back();
            if (o->scale > 1) {
                EXPECT_EQ(found, nullptr) << "two objects highlighted";
                found = o;
            }
            left.insert(left.end(), o->children().begin(), o->children().end());
        }
        return found;
    }
};

TEST_F(HintTest, ShowsTheStrongPlayersAnswerToTheOpenQuestion) {
    arrange([](rules::CourseState& s) { s.turn = 1; });
    table().whoNext();
    ASSERT_EQ(table().openQuestion(), UserQuestion::OrderUp);
    rules::StrongSeat strong;
    const bool order = strong.ordersUp(table().seatView(1));
    const stage::StageObject* first = hinted();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), order ? "orderUpBtn" : "orderPassBtn");
    EXPECT_EQ(hinted(), first);
    // A tap hides it, as it hides a key's highlight.
    stage().queueTap({1, 1});
    frames(1);
    EXPECT_FLOAT_EQ(first->scale, 1);
}

TEST_F(HintTest, ShowsACardTheUserMayPlayAndNothingWhenNothingIsAsked) {
    // Another seat's turn: nothing is asked of the user, so nothing is hinted.
    arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 3); });
    EXPECT_EQ(hinted(), nullptr);
    arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
    ASSERT_EQ(table().openQuestion(), UserQuestion::Play);
    const stage::StageObject* card = hinted();
    ASSERT_NE(card, nullptr);
    bool mine = false;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        mine = mine || &table().card(table().myCardsList.at(slot)).object() == card;
    }
    EXPECT_TRUE(mine);
    EXPECT_EQ(hinted(), card);
    table().key(stage::Key::Hint);
    EXPECT_GT(card->scale, 1);
}

// A table whose computer seats the Strong player takes plays the games the course plays with
// Strong seats: the settings seat it, and a seat that goes alone sits its partner out on the
// table as in the course.
TEST(StrongTable, PlaysTheCoursesGames) {
    for (std::uint32_t seed : {2u, 5u}) {
        DataFolder folder("strong-table");
        std::ofstream(folder.path() / "settings.json") << R"({"version":1,"computers":"strong"})";
        std::ostringstream table;
        TablePlayOptions t;
        t.seed = seed;
        t.trace = &table;
        t.dataFolder = folder.string();
        ASSERT_TRUE(playOnTable(t).finished);
        std::ostringstream course;
        SimulationOptions c;
        c.seed = seed;
        c.trace = &course;
        c.seats = {SeatKind::BuiltIn, SeatKind::Strong, SeatKind::Strong, SeatKind::Strong};
        simulate(c);
        EXPECT_EQ(table.str(), course.str()) << "seed " << seed;
    }
}

}  // namespace
