#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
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
        table().turn = 1;
        seconds(1.1);
    }
    // A tap at the centre of the tagged object, through the same path as a real touch.
    void tap(const std::string& tag) {
        stage().queueTap(at(tag));
        frames(1);
    }
    // Makes seat 1..4 the dealer of the coming first deal.
    void dealerIs(int seat) {
        GameManager& t = table();
        t.ai1Dealing = seat == 2;
        t.ai2Dealing = seat == 3;
        t.ai3Dealing = seat == 4;
        t.turn = t.turner = seat % 4 + 1;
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

    // Opens a table that `dealer` deals from the stacked deck; the deck replaces the shuffled
    // one after the first tick, before any card has left the pile.
    void startStacked(int dealer, const StackedDeck& deck) {
        openWithOffer();
        dealerIs(dealer);
        // The advertisement offer opens over the table: decline it in the first frame.
        tapButton("adPanel", "No thanks");
        GameManager& t = table();
        for (int k = 0; k < 24; ++k) {
            const int value = deck.valueOf(t.turner, k);
            t.sDeck[static_cast<std::size_t>(k)] = value;
            t.card(k).setCardValue(value);
            t.card(k).setupGraphics();
        }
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
