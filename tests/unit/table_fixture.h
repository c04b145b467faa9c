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
    // The entries of a hand list, to compare with a vector.
    static std::vector<int> entries(const rules::HandList& list) {
        return {list.begin(), list.end()};
    }
    static void setEntries(rules::HandList& list, const std::vector<int>& cards) {
        list.clear();
        for (int card : cards) {
            list.push_back(card);
        }
    }
    // Trump `letter` made by `makerSeat`, the exchange over and the answer about going alone
    // given: the first trick of the hand begins, `leader` to lead.
    static void beginTricks(rules::CourseState& s, const char* letter, int makerSeat, int leader) {
        rankFor(s, letter);
        s.maker = makerSeat;
        s.faceupSwapped = true;
        s.swapOn = false;
        s.choiceAlone = true;
        s.dealDone = true;
        s.phase = rules::Phase::Playing;
        s.turn = s.turner = leader;
        s.tricks = {};
        s.tricks[0].leader = leader;
        s.tricksPlayed = 0;
    }
    // Seat `seat` plays alone: its partner's cards leave the table.
    static void goesAlone(rules::CourseState& s, int seat) {
        s.seats[static_cast<std::size_t>(seat - 1)].alone = true;
        rules::CourseSeat& partner = s.seats[static_cast<std::size_t>((seat + 1) % 4)];
        for (std::size_t slot = 0; slot < 5; ++slot) {
            partner.cardsList.at(slot) = rules::kPlayed;
        }
        partner.cardCtr = 0;
    }
    // Seat `seat` has played the card in `slot` of its hand to the trick under way; the card
    // index played.
    static int playedFrom(rules::CourseState& s, int seat, std::size_t slot) {
        rules::CourseSeat& player = s.seats[static_cast<std::size_t>(seat - 1)];
        const int card = player.cardsList.at(slot);
        player.cardsList.at(slot) = rules::kPlayed;
        --player.cardCtr;
        player.thrown = card;
        s.tricks[static_cast<std::size_t>(s.tricksPlayed)]
            .cards[static_cast<std::size_t>(seat - 1)] = card;
        return card;
    }
    // The fifth trick of the hand is down and `winner` took it, waiting to be collected: each
    // seat in play has laid its last card, and the hands are empty.
    static void fifthTrickTakenBy(rules::CourseState& s, int winner) {
        s.tricksPlayed = 4;
        rules::TrickRecord& trick = s.tricks[4];
        trick = {};
        trick.leader = s.turner;
        for (int seat = 1; seat <= 4; ++seat) {
            rules::CourseSeat& each = s.seats[static_cast<std::size_t>(seat - 1)];
            const int* last = std::find_if(each.cardsList.begin(), each.cardsList.begin() + 5,
                                           [](int card) { return card != rules::kPlayed; });
            if (last != each.cardsList.begin() + 5) {
                playedFrom(s, seat, static_cast<std::size_t>(last - each.cardsList.begin()));
            }
            for (std::size_t slot = 0; slot < 5; ++slot) {
                each.cardsList.at(slot) = rules::kPlayed;
            }
            each.cardCtr = 0;
        }
        s.seats[static_cast<std::size_t>(winner - 1)].wonTrick = true;
        trick.winner = winner;
        s.phase = rules::Phase::TrickDone;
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
    // Where the table shows the tagged object: at the screen centre, or a question of the hand
    // with its foot on the ask spot.
    stage::Vec2 showSpot(const std::string& tag) {
        const GameManager& t = table();
        auto onAskSpot = [&](const std::string& panel) {
            return t.askPos + stage::Vec2{0, object(panel).size.y / 2};
        };
        for (const DialogFacts& facts : kDialogFacts) {
            if (tag == facts.tag) {
                return facts.asks ? onAskSpot(tag) : t.centre();
            }
        }
        return t.centre();
    }
    static bool suitPicture(const std::string& tag) {
        return tag == "heart" || tag == "diamond" || tag == "club" || tag == "spade";
    }
    // Whether the tagged object stands where the table shows it. For a dialog's panel, the
    // table's own record of the dialog must say the same.
    bool shown(const std::string& tag) {
        // The turned card's suit shows at the centre of the offer.
        const bool atSpot =
            at(tag) == showSpot(tag) || (suitPicture(tag) && at(tag) == showSpot("msgPanel"));
        for (std::size_t d = 0; d < kDialogCount; ++d) {
            if (tag == kDialogFacts[d].tag) {
                EXPECT_EQ(table().isShown(static_cast<Dialog>(d)), atSpot) << tag;
            }
        }
        return atSpot;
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
