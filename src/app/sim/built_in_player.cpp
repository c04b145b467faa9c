#include "app/sim/built_in_player.h"

#include "rules/card_value.h"

namespace {
bool holds(const SeatHand& h, Suit suit, int frank) {
    for (int slot = 0; slot < 5; ++slot) {
        if (h.occupied(slot) && (suit.empty() || h.suit(slot) == suit) && h.frank(slot) == frank) {
            return true;
        }
    }
    return false;
}
}  // namespace

bool BuiltInPlayer::ordersUp(const rules::SeatView& view) {
    return view.hand.count(view.turnedSuit) >= 2;
}

std::string BuiltInPlayer::namesSuit(const rules::SeatView& view) {
    for (const char* letter : {"h", "d", "s", "c"}) {
        if (view.turnedSuit != letter && view.hand.count(letter) >= 2) {
            return letter;
        }
    }
    // The dealer who may not pass names the suit it holds most of.
    const bool mustName = view.variant.allPass == rules::Variant::AllPass::DealerNames &&
                          view.passes == 7 && view.seat == view.dealer;
    if (!mustName) {
        return "";
    }
    const char* most = "";
    int held = -1;
    for (const char* letter : {"h", "d", "s", "c"}) {
        if (view.turnedSuit != letter && view.hand.count(letter) > held) {
            most = letter;
            held = view.hand.count(letter);
        }
    }
    return most;
}

int BuiltInPlayer::givesUp(const rules::SeatView& view) {
    const SeatHand& h = view.hand;
    int choice = -1;
    bool choiceIsTrump = true;
    for (int slot = 0; slot < 5; ++slot) {
        const bool isTrump = h.suit(slot) == view.trump;
        // A plain card beats any trump as the one to give up; then the lower rank.
        if (choice < 0 || (choiceIsTrump && !isTrump) ||
            (choiceIsTrump == isTrump && h.frank(slot) < h.frank(choice))) {
            choice = slot;
            choiceIsTrump = isTrump;
        }
    }
    return choice;
}

bool BuiltInPlayer::goesAlone(const rules::SeatView& view) {
    // Trump ranks: 16 the jack of trump, 15 the other jack of its colour; the ace keeps 14.
    return holds(view.hand, "", 16) && holds(view.hand, "", 15) &&
           holds(view.hand, view.trump, cards::kAce);
}

int BuiltInPlayer::plays(const rules::SeatView& view) {
    if (view.legal.empty()) {
        return -1;
    }
    return view.legal[static_cast<std::size_t>(draw_(static_cast<int>(view.legal.size())))];
}
