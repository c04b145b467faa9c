/*
 * Turns what a seat sees into sets of cards: its own, those played, those it can place elsewhere
 * and those still unseen. The tricks are read first, because the counts and voids for the other
 * seats rest on them. The result can then be joined with a full set of hands to give a position
 * for the solver, in which the trick under way is replayed card by card.
 */
#include "rules/seat_knowledge.h"

#include <algorithm>

#include "rules/trump_order.h"

namespace rules {

// Seats are indices here: with dealer 3 the lead falls to 0, or to 1 when 0 sits out. One step is
// enough, since only one seat can sit out.
int firstLeaderIndex(int dealer, int sitOut) {
    int leader = (dealer + 1) % 4;
    if (leader == sitOut) {
        leader = (leader + 1) % 4;
    }
    return leader;
}

namespace {

CardSet cardsOf(const SeatHand& hand) {
    CardSet set = 0;
    for (int slot = 0; slot < 5; ++slot) {
        const int value = hand.values[static_cast<std::size_t>(slot)];
        if (hand.occupied(slot) && value >= 1 && value <= 24) {
            set |= cardBit(value);
        }
    }
    return set;
}

}  // namespace

SeatKnowledge knowledgeOf(const SeatView& view) {
    SeatKnowledge k;
    k.me = view.seat - 1;
    k.mine = cardsOf(view.hand);
    k.dealer = view.dealer - 1;
    k.trumpMade = suitIndex(view.trump) != kNoSuit;
    if (k.trumpMade) {
        k.setting.trump = suitIndex(view.trump);
        k.setting.makersTeam = view.maker >= 1 ? teamOf(view.maker - 1) : teamOf(k.me);
        // The partner of the lone seat sits out. Seat 1 gives (1 + 1) % 4 = 2, the index of seat
        // 3.
        k.setting.sitOut = view.aloneSeat >= 1 ? (view.aloneSeat + 1) % 4 : -1;
        k.maker = view.maker - 1;
        const TrumpOrder order(k.setting.trump);
        k.trumps = order.valuesOf(TrumpOrder::kTrumps);
    }

    CardSet played = 0;
    std::array<int, 4> playedBy{};
    std::array<CardSet, 4> lacking{};  // the printed suits a seat failed to follow, as cards
    // After the fifth trick `tricksPlayed` is 5, one past the last entry, so the index is held at
    // 4.
    const int current = std::clamp(view.tricksPlayed, 0, 4);
    for (int t = 0; t <= current; ++t) {
        const SeenTrick& trick = view.tricks[static_cast<std::size_t>(t)];
        if (trick.leader < 1 || trick.leader > 4) {
            continue;
        }
        const int led = trick.values[static_cast<std::size_t>(trick.leader - 1)];
        for (int seat = 0; seat < 4; ++seat) {
            const int value = trick.values[static_cast<std::size_t>(seat)];
            if (value < 1 || value > 24) {
                continue;
            }
            played |= cardBit(value);
            ++playedBy[static_cast<std::size_t>(seat)];
            if (seat == k.maker) {
                k.makerShown |= cardBit(value);
            }
            // The comparison is by printed suit, as the rule for following is. The leader's own
            // card matches itself, so leading marks no void.
            if (led != 0 && printedSuit(value) != printedSuit(led)) {
                lacking[static_cast<std::size_t>(seat)] |= suitCards(printedSuit(led));
            }
        }
    }

    // A dealer whose give-up still shows in its hand has the turned card on its way there.
    if (k.me == k.dealer && view.discard != 0 && holds(k.mine, view.discard) &&
        view.turnedCard != 0 && !holds(played, view.turnedCard)) {
        // Both cards change at once, so the hand keeps its size. A turned card that has already
        // been played is not put back.
        k.mine = (k.mine & ~cardBit(view.discard)) | cardBit(view.turnedCard);
    }
    CardSet seen = k.mine | played;
    if (view.turnedCard != 0) {
        seen |= cardBit(view.turnedCard);
    }
    if (view.discard != 0) {
        seen |= cardBit(view.discard);
    }
    // The turned card counts as seen whether it was taken up or turned down. The discard is known
    // only to the dealer who made it.
    k.unseen = kWholeDeck & ~seen;

    // A dealer who took up the turned card holds it until it shows in a trick.
    const bool takenUp = k.trumpMade && !view.turnedDown && view.turnedCard != 0 &&
                         !holds(played, view.turnedCard) && k.dealer != k.me;
    // The seat itself and the one sitting out keep their zero counts and empty sets.
    for (int seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        if (seat == k.me || seat == k.setting.sitOut) {
            continue;
        }
        if (takenUp && seat == k.dealer) {
            k.known[s] = cardBit(view.turnedCard);
        }
        // A hand starts with five cards. A dealer who has played two and still holds the turned
        // card has 5 - 2 - 1 = 2 unseen ones. Once the turned card is played, it moves from the
        // known count to the played count.
        k.unseenHeld[s] = std::max(0, 5 - playedBy[s] - cardCount(k.known[s]));
        k.mayHold[s] = k.unseen & ~lacking[s];
    }

    if (k.trumpMade) {
        k.makersTricks = view.tricksWon[static_cast<std::size_t>(k.setting.makersTeam)];
        k.tricksLeft = 5 - std::clamp(view.tricksPlayed, 0, 5);
        const SeenTrick& now = view.tricks[static_cast<std::size_t>(current)];
        // The test for fewer than five tricks is needed because `current` stays at 4 after the
        // last one and would point at a finished trick.
        const bool underWay = view.tricksPlayed < 5 && now.leader >= 1 && now.leader <= 4;
        k.leader = underWay ? now.leader - 1 : k.me;
        if (underWay) {
            // Going round from the leader puts the cards in the order they were played, which the
            // replay in `positionOf` relies on. Seats that have not played yet hold 0 and are
            // passed over.
            for (int i = 0, seat = k.leader; i < 4; ++i, seat = (seat + 1) % 4) {
                const int value = now.values[static_cast<std::size_t>(seat)];
                if (seat != k.setting.sitOut && value >= 1 && value <= 24) {
                    k.trickCards[static_cast<std::size_t>(k.trickSize++)] = value;
                }
            }
        }
    }
    return k;
}

PlayState positionOf(const SeatKnowledge& k, const std::array<CardSet, 4>& hands,
                     const DealSolver& solver) {
    const TrumpOrder& order = solver.order();
    PlayState s;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        s.hands[seat] = order.ranksOf(hands[seat]);
    }
    s.makersTricks = k.makersTricks;
    s.tricksLeft = k.tricksLeft;
    // Leader and turn must be set before the replay, since `play` puts a card down for the seat in
    // turn.
    s.leader = s.toPlay = k.leader;
    for (int i = 0; i < k.trickSize; ++i) {
        solver.play(s, order.rankOf(k.trickCards[static_cast<std::size_t>(i)]));
    }
    return s;
}

}  // namespace rules
