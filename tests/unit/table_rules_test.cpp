#include <gtest/gtest.h>

#include <string>

#include "table_fixture.h"

namespace {

// The table's rules as the settings choose them: the course is built with them, the help says
// them, and the dealer who must name a suit is offered no pass.
class TableRulesTest : public TableTest {
  protected:
    void openWith(const rules::Variant& variant, const std::string& screen = "Game") {
        app.reset();
        platform.clear();
        AppSettings settings;
        settings.pointsToWin = variant.pointsToWin;
        settings.allPass = variant.allPass;
        settings.aloneAllowed = variant.aloneAllowed;
        app = std::make_unique<App>(platform, 7, 1280, 800, settings, screen);
    }
    std::string helpText() {
        std::string text;
        for (const stage::StageObject* o : object("helpText").children()) {
            text += o->text + "\n";
        }
        return text;
    }
};

TEST_F(TableRulesTest, TheSettingsChooseTheRulesTheCourseAndTheHelpKeep) {
    struct Case {
        rules::Variant variant;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {{}, {"plays to 10 points", "deals again", "may play alone"}},
        {{.pointsToWin = 5, .allPass = rules::Variant::AllPass::DealerNames, .aloneAllowed = false},
         {"plays to 5 points", "must name a suit", "Nobody plays alone"}},
    };
    for (const Case& c : cases) {
        openWith(c.variant);
        EXPECT_EQ(table().course().variant(), c.variant);
        openWith(c.variant, "Help");
        const std::string text = helpText();
        for (const std::string& words : c.said) {
            EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
        }
    }
}

TEST_F(TableRulesTest, TheDealerWhoMustNameIsOfferedNoPass) {
    for (const auto allPass :
         {rules::Variant::AllPass::DealAgain, rules::Variant::AllPass::DealerNames}) {
        openWith({.allPass = allPass});
        tap("noThanksBtn");
        deal();
        quiet();
        // Seven passes: the user deals and speaks last in the second round.
        ASSERT_EQ(table().dealerSeat(), 1);
        arrange([](rules::CourseState& s) {
            s.passCtr = 7;
            s.faceupRound = false;
            s.turn = 1;
        });
        table().whoNext();
        ASSERT_TRUE(table().isShown(Dialog::NameSuit));
        const bool mayPass = allPass == rules::Variant::AllPass::DealAgain;
        EXPECT_EQ(object("namePassBtn").interactable, mayPass);
        // A pass the course does not take is no answer.
        const std::size_t answers = table().userDecisions.size();
        table().answer({UserQuestion::NameSuit, "pass"});
        EXPECT_EQ(table().userDecisions.size(), answers + (mayPass ? 1 : 0));
    }
}

}  // namespace
