#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "rules/card_value.h"
#include "rules/course.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

// The cards a test deals, by seat (five values each, slot by slot), the undealt pile and the
// turned-up card.
struct StackedDeck {
    std::array<std::array<int, 5>, 4> hands;
    std::array<int, 3> pile;
    int turned;

    // The value that card object k receives when `turner` gets the first card.
    int valueOf(int turner, int k) const {
        const int seat = ((turner - 1 + (k % 4)) % 4) + 1;
        if (k < 20) {
            return hands[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(k / 4)];
        }
        return k < 23 ? pile[static_cast<std::size_t>(k - 20)] : turned;
    }
};

// A table screen on the headless stage, stepped at 60 frames per second.
class TableTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // A table whose greeting offer has been declined, as a player's "No thanks" does: the
    // table stands still while the offer is up.
    void open(int width = 1280, int height = 800, std::uint32_t seed = 7) {
        openWithOffer(width, height, seed);
        table().closeAdPanel();
    }
    void openWithOffer(int width = 1280, int height = 800, std::uint32_t seed = 7) {
        app.reset();
        platform.clear();
        app = std::make_unique<App>(platform, seed, width, height);
    }
    void SetUp() override { open(); }

    GameManager& table() { return *app->table(); }
    stage::Stage& stage() { return app->stage(); }
    stage::StageObject& object(const std::string& tag) { return stage().find(tag); }
    stage::Vec2 at(const std::string& tag) { return object(tag).position(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->frame(kStep);
        }
    }
    // Steps until the deal has put its last card down and its glide has landed; the first
    // trump decision is then due.
    void deal() {
        for (int i = 0; i < 600 && table().s < 24; ++i) {
            frames(1);
        }
        ASSERT_EQ(table().s, 24);
        frames(kLastGlideFrames);
        const stage::Vec2 last = table().endPos;
        ASSERT_EQ(table().card(23).object().position(), last);
    }
    static constexpr int kLastGlideFrames = 8;
    // Lets the first trump decision lapse: a decision that comes due while the turn is the
    // user's does nothing. For tests that then set the table up by hand.
    void quiet() {
        arrange([](rules::CourseState& s) { s.turn = 1; });
        seconds(1.1);
    }
    // Sets the table up at a moment of a game: `change` edits a copy of the course as it
    // stands, which the table then takes as a whole (refusing one whose parts do not fit).
    template <class Change>
    void arrange(Change change) {
        rules::CourseState s = table().course().state();
        change(s);
        table().setUp(s);
    }
    // Card index `card` shows `value` this hand, ranked for the course's trump; the card that
    // showed it takes the old value, so the deck stays whole.
    static void give(rules::CourseState& s, int card, int value) {
        for (std::size_t j = 0; j < 24; ++j) {
            if (s.values[j] == value) {
                s.values[j] = s.values[static_cast<std::size_t>(card)];
            }
        }
        s.values[static_cast<std::size_t>(card)] = value;
        if (!s.trump.empty()) {
            for (std::size_t j = 0; j < 24; ++j) {
                if (s.franks[j] != 0 || static_cast<int>(j) == card) {
                    s.franks[j] = cards::trumpRank(cards::suitOf(s.values[j]),
                                                   cards::rankOf(s.values[j]), s.trump.letters());
                }
            }
        }
    }
    // Ranks every card of the hands and the turned card for trump `letter`, as making trump does.
    static void rankFor(rules::CourseState& s, const char* letter) {
        s.trump = letter;
        auto rank = [&](int card) {
            const int v = s.values[static_cast<std::size_t>(card)];
            s.franks[static_cast<std::size_t>(card)] =
                cards::trumpRank(cards::suitOf(v), cards::rankOf(v), letter);
        };
        for (const rules::CourseSeat& seat : s.seats) {
            for (std::size_t slot = 0; slot < 5; ++slot) {
                if (seat.cardsList.at(slot) != rules::kPlayed) {
                    rank(seat.cardsList.at(slot));
                }
            }
        }
        rank(rules::kTurnedCard);
    }
    // A tap at the centre of the tagged object, through the same path as a real touch.
    void tap(const std::string& tag) {
        stage().queueTap(at(tag));
        frames(1);
    }
    // Makes seat 1..4 the dealer of the coming first deal.
    void dealerIs(int seat) {
        arrange([seat](rules::CourseState& s) {
            for (int each = 2; each <= 4; ++each) {
                s.seats[static_cast<std::size_t>(each - 1)].dealing = each == seat;
            }
            s.turn = s.turner = seat % 4 + 1;
        });
    }

    // Runs game time, frame by frame.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Taps the button of a panel (or of any object) that carries this label.
    void tapButton(const std::string& parentTag, const std::string& label) {
        for (const stage::StageObject* child : object(parentTag).children()) {
            if (child->text == label) {
                stage().queueTap(child->position());
                frames(1);
                return;
            }
        }
        FAIL() << "no button '" << label << "' on " << parentTag;
    }
    void tapCard(int index) { tap("card" + std::to_string(index)); }

    // Opens a table that `dealer` deals from the stacked deck, dealt in place of the shuffled
    // one.
    void startStacked(int dealer, const StackedDeck& deck) {
        openWithOffer();
        dealerIs(dealer);
        std::array<int, 24> values{};
        for (int k = 0; k < 24; ++k) {
            values[static_cast<std::size_t>(k)] = deck.valueOf(table().turner, k);
        }
        table().stackFirstDeal(values);
        // The advertisement offer opens over the table: decline it in the first frame.
        tap("noThanksBtn");
    }
    // The same, and runs the deal.
    void dealStacked(int dealer, const StackedDeck& deck) {
        startStacked(dealer, deck);
        deal();
    }
    bool logged(const std::string& line) const {
        const auto& lines = platform.logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int played(stage::SoundId clip) const {
        int n = 0;
        for (const auto& s : platform.sounds()) {
            n += s.clip == clip ? 1 : 0;
        }
        return n;
    }
    // Whether the tagged object stands at the screen centre. For a dialog's panel, the table's
    // own record of the dialog must say the same.
    bool shown(const std::string& tag) {
        const bool atCentre = at(tag) == table().centre();
        for (std::size_t d = 0; d < kDialogCount; ++d) {
            if (tag == kDialogFacts[d].tag) {
                EXPECT_EQ(table().isShown(static_cast<Dialog>(d)), atCentre) << tag;
            }
        }
        return atCentre;
    }
    // The texts of the floating texts on screen now.
    std::vector<std::string> popups() {
        std::vector<std::string> texts;
        for (const stage::StageObject* o : object("Canvas").children()) {
            if (o->tag().empty() && o->kind() == stage::ObjectKind::Empty &&
                !o->children().empty() && o->children().front()->animator) {
                texts.push_back(o->children().front()->text);
            }
        }
        return texts;
    }

    stage::HeadlessPlatform platform;
    std::unique_ptr<App> app;
};
