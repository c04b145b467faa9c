// The screen reader's table: the buttons named as a person says them, chosen through the one
// way in for the user's answers, and the lines said of what happens. A whole game is played
// through the buttons alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/accessible_table.h"
#include "app/app.h"
#include "app/help_text.h"
#include "rules/card_value.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A reader who answers every question the same way: declines the offer, passes the first
// round, names the first suit offered, plays with partner and plays the first card listed.
const AccessibleControl* readersChoice(const std::vector<AccessibleControl>& controls) {
    for (const char* wanted : {"No thanks", "Continue", "Deal again", "With partner", "Pass"}) {
        for (const AccessibleControl& c : controls) {
            // The second round's pass is left for a suit, so that trump gets made.
            if (c.name == wanted && c.tag != "namePassBtn") {
                return &c;
            }
        }
    }
    for (const char* prefix : {"Name ", "Play the ", "Give up the "}) {
        for (const AccessibleControl& c : controls) {
            if (startsWith(c.name, prefix)) {
                return &c;
            }
        }
    }
    return nullptr;
}

struct ReaderGame {
    explicit ReaderGame(AppSettings settings = {}, std::uint32_t seed = 11)
        : app(platform, seed, 1280, 800, std::move(settings), "Game"), announcer(app) {
        app.setTableObserver(&announcer);
    }
    // One frame; what was said during it goes to `said`.
    void frame() {
        app.frame(1.0f / 60.0f);
        announcer.frame();
        for (std::string& line : announcer.take()) {
            said.push_back(std::move(line));
        }
    }
    stage::HeadlessPlatform platform;
    App app;
    TableAnnouncer announcer;
    std::vector<std::string> said;
};

}  // namespace

TEST(SpokenCard, SaysRankAndSuitInFull) {
    struct Case {
        int value;
        const char* said;
    };
    const Case cases[] = {{1, "ace of clubs"},
                          {2, "nine of clubs"},
                          {9, "ten of diamonds"},
                          {16, "jack of hearts"},
                          {23, "queen of spades"},
                          {24, "king of spades"},
                          {0, ""},
                          {25, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(spokenCard(c.value), c.said) << c.value;
    }
}

TEST(AccessibleTable, MenuListsItsButtonsByNameTopToBottom) {
    stage::HeadlessPlatform platform;
    App app(platform, 11, 800, 1280, {}, "Menu");
    app.frame(1.0f / 60.0f);
    std::vector<std::string> names;
    for (const AccessibleControl& c : accessibleControls(app)) {
        names.push_back(c.name);
        EXPECT_TRUE(app.stage().has(c.tag)) << c.tag;
    }
    const std::vector<std::string> menu = {"Play", "How to play", "Settings", "Statistics"};
    auto at = names.begin();
    for (const std::string& name : menu) {
        at = std::find(at, names.end(), name);
        EXPECT_NE(at, names.end()) << name << " missing or out of order";
    }
}

TEST(AccessibleTable, SettingsButtonsSayTheirRow) {
    stage::HeadlessPlatform platform;
    App app(platform, 11, 800, 1280, {}, "Settings");
    app.frame(1.0f / 60.0f);
    std::vector<std::string> names;
    for (const AccessibleControl& c : accessibleControls(app)) {
        names.push_back(c.name);
    }
    EXPECT_TRUE(contains(names, "Tap twice to play: Off"));
    EXPECT_TRUE(contains(names, "Back"));
    // No bare "On" or "Off" that a reader could not place.
    EXPECT_FALSE(contains(names, "On"));
    EXPECT_FALSE(contains(names, "Off"));
}

// The help screen's rules are there to be read through, heading by heading, this table's own
// rules last; the other screens have nothing to read but their buttons and what is said.
TEST(AccessibleTable, TheHelpIsReadHeadingByHeadingAndNoOtherScreenHasText) {
    stage::HeadlessPlatform platform;
    AppSettings settings;
    settings.pointsToWin = 5;
    App help(platform, 11, 390, 844, settings, "Help");
    help.frame(1.0f / 60.0f);
    const std::vector<AccessibleParagraph> text = accessibleText(help);
    ASSERT_EQ(text.size(), 2 * (kHelpSections.size() + 1));
    for (std::size_t i = 0; i < kHelpSections.size(); ++i) {
        EXPECT_EQ(text[2 * i], (AccessibleParagraph{true, kHelpSections[i].heading}));
        EXPECT_EQ(text[2 * i + 1], (AccessibleParagraph{false, kHelpSections[i].text}));
    }
    EXPECT_EQ(text[text.size() - 2], (AccessibleParagraph{true, "This table's rules"}));
    EXPECT_TRUE(startsWith(text.back().text, "This table plays to 5 points. ")) << text.back().text;
    for (const char* screen : {"Menu", "Settings", "Statistics", "Game"}) {
        App other(platform, 11, 390, 844, {}, screen);
        other.frame(1.0f / 60.0f);
        EXPECT_TRUE(accessibleText(other).empty()) << screen;
    }
}

// Through the buttons alone, with one tap to play and with two: every card offered may be
// played, each choice plays at once, and what happens is said.
class ReaderPlays : public testing::TestWithParam<bool> {};

TEST_P(ReaderPlays, AWholeHandThroughTheButtonsAlone) {
    AppSettings settings;
    settings.tapTwice = GetParam();
    ReaderGame g(settings);
    int plays = 0;
    bool gaveUp = false;
    bool handScored = false;
    for (int frame = 0; frame < 60 * 60 * 5 && !handScored; ++frame) {
        g.frame();
        GameManager* table = g.app.table();
        ASSERT_NE(table, nullptr);
        const std::vector<AccessibleControl> controls = accessibleControls(g.app);
        // The Menu and the sound switch are always there, after what is asked.
        ASSERT_GE(controls.size(), 2U);
        EXPECT_EQ(controls[controls.size() - 2].name, "Menu");
        if (table->openQuestion() == UserQuestion::Play) {
            // Exactly the cards the user may play, each by its full name.
            std::vector<std::string> offered;
            for (const AccessibleControl& c : controls) {
                if (startsWith(c.name, "Play the ")) {
                    offered.push_back(c.name.substr(9));
                }
            }
            std::vector<std::string> legal;
            for (int slot : table->seatView(1).legal) {
                const int card = table->myCardsList.at(static_cast<std::size_t>(slot));
                legal.push_back(spokenCard(table->card(card).cardValue()));
            }
            std::sort(offered.begin(), offered.end());
            std::sort(legal.begin(), legal.end());
            EXPECT_EQ(offered, legal);
        }
        handScored = std::any_of(g.said.begin(), g.said.end(), [](const std::string& line) {
            return startsWith(line, "Tricks: your team ");
        });
        const AccessibleControl* choice = readersChoice(controls);
        if (choice == nullptr || g.app.stage().tapsPending()) {
            continue;
        }
        const std::size_t answers = table->userDecisions.size();
        ASSERT_TRUE(g.app.stage().choose(choice->tag)) << choice->name;
        const std::size_t saidBefore = g.said.size();
        g.frame();
        const std::vector<std::string> now(g.said.begin() + static_cast<long>(saidBefore),
                                           g.said.end());
        // A card is played, or given up, at once, where a tap would only raise it, and said so.
        struct Said {
            const char* button;
            const char* line;
        };
        for (const Said& card :
             {Said{"Play the ", "You play the "}, Said{"Give up the ", "You give up the "}}) {
            const std::string button = card.button;
            if (startsWith(choice->name, button)) {
                EXPECT_EQ(table->userDecisions.size(), answers + 1) << choice->name;
                EXPECT_TRUE(contains(now, card.line + choice->name.substr(button.size())))
                    << choice->name;
                plays += button == "Play the " ? 1 : 0;
                gaveUp = gaveUp || button == "Give up the ";
            }
        }
    }
    EXPECT_TRUE(handScored);
    EXPECT_GE(plays, 1);
    // The user deals this seed's first hand, and the turned card is ordered up.
    EXPECT_TRUE(gaveUp);
}

TEST_P(ReaderPlays, SaysTheTrumpEachPlayAndEachTrick) {
    AppSettings settings;
    settings.tapTwice = GetParam();
    ReaderGame g(settings);
    for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
        g.frame();
        if (std::any_of(g.said.begin(), g.said.end(),
                        [](const std::string& l) { return startsWith(l, "Tricks: "); })) {
            break;
        }
        if (!g.app.stage().tapsPending()) {
            const std::vector<AccessibleControl> controls = accessibleControls(g.app);
            if (const AccessibleControl* choice = readersChoice(controls)) {
                g.app.stage().choose(choice->tag);
            }
        }
    }
    int plays = 0;
    int tricks = 0;
    int trumps = 0;
    for (const std::string& line : g.said) {
        plays += line.find(" play") != std::string::npos ? 1 : 0;
        tricks += line.find("the trick") != std::string::npos ? 1 : 0;
        trumps += startsWith(line, "Trump is ") ? 1 : 0;
    }
    const GameManager* table = g.app.table();
    ASSERT_NE(table, nullptr);
    const bool someoneAlone =
        table->meAlone || table->ai1Alone || table->ai2Alone || table->ai3Alone;
    EXPECT_EQ(tricks, 5);
    EXPECT_EQ(plays, someoneAlone ? 15 : 20);
    EXPECT_EQ(trumps, 1);
    EXPECT_TRUE(startsWith(g.said.front(), "Hand 1. ")) << g.said.front();
    // Whenever the user is to follow, the suit is named.
    EXPECT_TRUE(std::any_of(g.said.begin(), g.said.end(), [](const std::string& l) {
        return startsWith(l, "Your turn: follow ") || l == "Your turn: lead any card";
    }));
}

INSTANTIATE_TEST_SUITE_P(TapTwice, ReaderPlays, testing::Bool());

// Hint, pressed in the layer, says the answer it shows: the words of the button it lights up,
// at the first of each kind of question. In seed 17's first four hands the user deals, and
// makes trump in the second round, so that it is asked every kind there is.
TEST(AccessibleTable, TheHintSaysTheAnswerItShows) {
    ReaderGame g({}, 17);
    std::vector<UserQuestion> hinted;
    for (int frame = 0; frame < 60 * 60 * 10 && hinted.size() < 5; ++frame) {
        g.frame();
        GameManager* table = g.app.table();
        ASSERT_NE(table, nullptr);
        if (g.app.stage().tapsPending()) {
            continue;
        }
        const UserQuestion asked = table->openQuestion();
        const bool hintable = asked == UserQuestion::OrderUp || asked == UserQuestion::NameSuit ||
                              asked == UserQuestion::GiveUp || asked == UserQuestion::Alone ||
                              asked == UserQuestion::Play;
        const std::vector<AccessibleControl> controls = accessibleControls(g.app);
        if (hintable && std::find(hinted.begin(), hinted.end(), asked) == hinted.end()) {
            hinted.push_back(asked);
            ASSERT_TRUE(g.app.stage().choose("hintBtn"));
            const std::size_t saidBefore = g.said.size();
            g.frame();
            const AccessibleControl* lit = nullptr;
            for (const AccessibleControl& c : controls) {
                lit = g.app.stage().find(c.tag).scale > 1 ? &c : lit;
            }
            ASSERT_NE(lit, nullptr) << "the hint lit up none of the reader's buttons";
            // The button's words as a sentence goes on; the two about going alone say a verb.
            std::string answer = lit->name == "Alone"          ? "go alone"
                                 : lit->name == "With partner" ? "play with partner"
                                                               : lit->name;
            answer[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[0])));
            const std::vector<std::string> now(g.said.begin() + static_cast<long>(saidBefore),
                                               g.said.end());
            EXPECT_EQ(now, std::vector<std::string>{"Hint: " + answer}) << lit->name;
            // Said, not answered: the question stays open.
            EXPECT_EQ(table->openQuestion(), asked);
            continue;
        }
        if (const AccessibleControl* choice = readersChoice(controls)) {
            g.app.stage().choose(choice->tag);
        }
    }
    EXPECT_EQ(hinted.size(), 5U) << "not every kind of question came up";
}

TEST(AccessibleTable, ChoicesAreReplayedWhenTheScreenTurns) {
    ReaderGame g;
    int choices = 0;
    for (int frame = 0; frame < 60 * 40 && choices < 6; ++frame) {
        g.frame();
        if (g.app.stage().tapsPending()) {
            continue;
        }
        const std::vector<AccessibleControl> controls = accessibleControls(g.app);
        if (const AccessibleControl* choice = readersChoice(controls)) {
            choices += g.app.stage().choose(choice->tag) ? 1 : 0;
        }
    }
    g.frame();
    ASSERT_EQ(choices, 6);
    const rules::CourseState before = g.app.table()->course().state();
    const std::vector<UserDecision> answers = g.app.table()->userDecisions;
    ASSERT_GE(answers.size(), 3U);
    g.app.resize(800, 1280);
    EXPECT_EQ(g.app.table()->course().state(), before);
    EXPECT_EQ(g.app.table()->userDecisions, answers);
}
