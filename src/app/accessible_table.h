#pragma once

#include <array>
#include <string>
#include <vector>

#include "table/table_observer.h"
#include "table/user_question.h"

class App;

// The game as a screen reader meets it: a button for each thing that may be chosen now, named
// as a person would say it, and what happens at the table in a line each. Made only while a
// page's accessible layer is on; nothing of the game reads it.

// One button of the layer: what it says, and the stage object it chooses (Stage::choose).
struct AccessibleControl {
    std::string name;  // "Play the jack of hearts"
    std::string tag;   // "card7"
    friend bool operator==(const AccessibleControl&, const AccessibleControl&) = default;
};

// What the screen shown now offers to choose, in the order a reader goes through it: at the
// table what is asked first (the open dialog's buttons, the cards the user may choose, left to
// right, as the keys go), then the Menu and sound buttons; elsewhere top to bottom, left to
// right.
std::vector<AccessibleControl> accessibleControls(App& app);

// A text of the screen for a reader to read through, in the order shown: a heading, or the
// paragraph under one.
struct AccessibleParagraph {
    bool heading;
    std::string text;
    friend bool operator==(const AccessibleParagraph&, const AccessibleParagraph&) = default;
};

// The text the screen shown now is there to be read for: the help screen's rules, each heading
// and its paragraph. Nothing elsewhere, where the buttons and the live region say it all.
std::vector<AccessibleParagraph> accessibleText(App& app);

// A card value 1..24 said in full: "jack of hearts"; "" outside the deck.
std::string spokenCard(int value);

// Hears the table and says what happens, for a live region: "Left plays the ace of spades",
// "Partner takes the trick", "Trump is hearts, made by Right", the score after each hand; and,
// once a frame, what the user is asked when that is new ("Your turn: follow hearts").
class TableAnnouncer : public TableObserver {
  public:
    explicit TableAnnouncer(App& app) : app_(app) {}
    // After each frame: says what the user is asked, when the question is new.
    void frame();
    // The lines said since the last call, oldest first.
    std::vector<std::string> take();

    void deal(int hand, int dealer, const std::array<int, 24>& values) override;
    void bid(int seat, int round, const std::string& action, const std::string& suit) override;
    void alone(int seat, bool alone) override;
    void discard(int seat, int card) override;
    void play(int seat, int card) override;
    void trick(int winner) override;
    void redeal(int dealer) override;
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
              std::array<int, 2> totals) override;
    void game(std::array<int, 2> totals, const std::string& result, int hands) override;
    // "Hint: play the jack of hearts", for the reader who pressed Hint.
    void hint(const UserDecision& suggested) override;

  private:
    // Card object `card`'s value as the table shows it now, 0 when no table is shown.
    int valueOf(int card);
    void say(std::string line) { lines_.push_back(std::move(line)); }

    App& app_;
    std::vector<std::string> lines_;
    UserQuestion asked_ = UserQuestion::None;  // what frame() last found asked
    long visit_ = -1;                          // of the screen it was asked on
};
