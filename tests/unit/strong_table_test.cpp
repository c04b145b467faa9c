#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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
        return highlighted();
    }
    const stage::StageObject* highlighted() {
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

// With little time a frame, the hint is worked out over frames and shown once it is known:
// the same hint as in one go, and none for a question answered meanwhile.
TEST_F(HintTest, IsWorkedOutOverFramesWhenAFrameHasLittleTime) {
    table().thinkingPerFrame = 0.0;  // one deal a frame
    arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
    rules::StrongSeat strong;
    const int slot = strong.plays(table().seatView(1));
    const stage::StageObject* expected =
        &table().card(table().myCardsList.at(static_cast<std::size_t>(slot))).object();
    const long before = table().framesThought;
    EXPECT_EQ(hinted(), nullptr) << "shown before it was worked out";
    for (int i = 0; i < 200 && highlighted() == nullptr; ++i) {
        frames(1);
    }
    EXPECT_EQ(highlighted(), expected);
    EXPECT_GT(table().framesThought - before, 1);

    // Asked, then the question gone before the hint is known (another seat's turn now):
    // nothing is shown.
    stage().queueTap({1, 1});
    frames(1);
    arrange([](rules::CourseState& s) { beginTricks(s, "s", 2, 1); });
    EXPECT_EQ(hinted(), nullptr);
    arrange([](rules::CourseState& s) { beginTricks(s, "s", 2, 2); });
    frames(200);
    EXPECT_EQ(highlighted(), nullptr);
}

// A table whose computer seats the Strong player takes plays the games the course plays with
// Strong seats: the settings seat it, and a seat that goes alone sits its partner out on the
// table as in the course. So it does when its frames have little time for the Strong seats'
// answers, which are then worked out over many frames, the user's next ones ahead too.
TEST(StrongTable, PlaysTheCoursesGames) {
    const std::optional<double> oneGo;
    const std::optional<double> oneDealAFrame = 0.0;
    for (const std::optional<double>& perFrame : {oneGo, oneDealAFrame}) {
        for (std::uint32_t seed : {2u, 5u}) {
            DataFolder folder("strong-table");
            std::ofstream(folder.path() / "settings.json")
                << R"({"version":1,"computers":"strong"})";
            std::ostringstream table;
            TablePlayOptions t;
            t.seed = seed;
            t.trace = &table;
            t.dataFolder = folder.string();
            t.thinkingPerFrame = perFrame;
            const TablePlaySummary played = playOnTable(t);
            ASSERT_TRUE(played.finished);
            std::ostringstream course;
            SimulationOptions c;
            c.seed = seed;
            c.trace = &course;
            c.seats = {SeatKind::BuiltIn, SeatKind::Strong, SeatKind::Strong, SeatKind::Strong};
            simulate(c);
            EXPECT_EQ(table.str(), course.str()) << "seed " << seed;
            if (perFrame) {
                // Far more frames than decisions: each took many, and every answer, those
                // that follow the user's at once included, was worked out before it was due.
                EXPECT_GT(played.framesThought, 20 * played.games * 20) << "seed " << seed;
                EXPECT_EQ(played.answersInOneGo, 0) << "seed " << seed;
            } else {
                EXPECT_EQ(played.framesThought, 0) << "seed " << seed;
            }
        }
    }
}

}  // namespace
