/*
 * Copies each card's suit and its current frank; a list shorter than five throws.
 */
#include "trump/hand_of.h"

#include "table/game_manager.h"

Hand handOf(GameManager& table, const std::vector<int>& list) {
    Hand hand;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const Card& c = table.card(list.at(slot));
        hand[slot] = {c.suit(), c.frank};
    }
    return hand;
}
