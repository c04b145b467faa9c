#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace rules {

// A suit as a seat's decisions see it: its letter "c", "d", "h" or "s", or none. The decisions
// compare suits all the time, so a suit is one character and never a string; it is made from
// and read as the suit letters the rest of the game writes.
class Suit {
  public:
    Suit() = default;
    // The first letter of `letter`; none for "".
    Suit(std::string_view letter) : letter_(letter.empty() ? '\0' : letter.front()) {}
    Suit(const std::string& letter) : Suit(std::string_view(letter)) {}
    Suit(const char* letter) : Suit(std::string_view(letter)) {}

    // The suit of a card value 1..24, none outside the deck: Suit(suitOf(value)) by a table,
    // since every view of a hand asks it for every card.
    static Suit ofCard(int value) {
        constexpr std::string_view kByValue = "?ccccccddddddhhhhhhssssss";
        Suit suit;
        if (value >= 1 && value <= 24) {
            suit.letter_ = kByValue[static_cast<std::size_t>(value)];
        }
        return suit;
    }

    bool empty() const { return letter_ == '\0'; }
    // The letter, or "" for none.
    std::string_view letters() const { return {&letter_, empty() ? 0U : 1U}; }
    operator std::string_view() const { return letters(); }

    friend bool operator==(Suit a, Suit b) { return a.letter_ == b.letter_; }
    friend std::ostream& operator<<(std::ostream& out, Suit s) { return out << s.letters(); }

  private:
    char letter_ = '\0';
};

}  // namespace rules
