#include "rules/strong_seat.h"

#include <algorithm>
#include <cmath>

#include "rules/candidate_race.h"
#include "rules/deal_sampler.h"
#include "rules/score_rules.h"

namespace rules {

namespace {

// Insertion sort of the first n entries: a hand's few cards, without the general sort's code.
template <class Less>
void sortFirst(std::array<int, 5>& items, int n, Less less) {
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && less(items[static_cast<std::size_t>(j)],
                                      items[static_cast<std::size_t>(j - 1)]);
             --j) {
            std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(j - 1)]);
        }
    }
}

// Gains are changes of the chance to win the game, in ten-thousandths, so that totals over
// deals stay whole numbers and equal totals are truly equal.
constexpr double kGainScale = 10000.0;

// What making trump must be expected to gain per deal, in those units, over passing, which
// leaves the choice to the other seats. Measured in whole games: 1.5 in a hundred of the
// game's chance won more games than nothing or twice as much.
constexpr long kMakeTrumpMargin = 150;

// A card's worth in one deal: its gain, and below that, on equal gains, one for each trick the
// seat's team takes once the makers have three. Open-card play counts a fourth trick as worth
// nothing, but seats do misplay: a defence that kept the makers to three is one slip from
// setting them, makers with four are one slip from still making it. Telling three from four
// won a little more in whole games; telling two from fewer as well won no more, for a fifth more
// time.
constexpr int kGainOverTricks = 16;

int slotOf(const SeatHand& hand, int value) {
    for (int slot = 0; slot < 5; ++slot) {
        if (hand.occupied(slot) && hand.values[static_cast<std::size_t>(slot)] == value) {
            return slot;
        }
    }
    return -1;
}

// The cards a dealer would think of giving up: the lowest of each plain suit it holds, or its
// lowest trump when it holds nothing else; cheapest first. Values in, values out.
int discardChoices(CardSet hand, const TrumpOrder& order, std::array<int, 5>& choices) {
    const CardSet ranks = order.ranksOf(hand);
    std::array<int, 5> found{};
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet plain = ranks & order.suitRanks(suit) & ~TrumpOrder::kTrumps;
        if (plain != 0) {
            found[static_cast<std::size_t>(n++)] = lowestRank(plain);
        }
    }
    if (n == 0 && ranks != 0) {
        found[static_cast<std::size_t>(n++)] = lowestRank(ranks);
    }
    sortFirst(found, n, [&](int a, int b) { return order.strength(a) < order.strength(b); });
    for (int i = 0; i < n; ++i) {
        choices[static_cast<std::size_t>(i)] = order.valueOf(found[static_cast<std::size_t>(i)]);
    }
    return n;
}

// Another dealer's give-up, as the seat imagines it: its cheapest plain card.
int likelyDiscard(CardSet hand, const TrumpOrder& order) {
    std::array<int, 5> choices{};
    discardChoices(hand, order, choices);
    return choices[0];
}

}  // namespace

StrongSeat::StrongSeat(StrongSamples samples) : samples_(samples) {}

StrongSeat::Gains StrongSeat::gainsFor(const SeatView& view, int myTeam, int maker, bool alone) {
    if (odds_.target() != view.variant.pointsToWin) {
        odds_ = GameOdds(view.variant.pointsToWin);
    }
    const int us = view.score[static_cast<std::size_t>(myTeam)];
    const int them = view.score[static_cast<std::size_t>(1 - myTeam)];
    const double now = odds_.winChance(us, them);
    Gains gains{};
    for (int tricks = 0; tricks <= 5; ++tricks) {
        const bool teamOneMakes = teamOf(maker) == 0;
        const int team1 = teamOneMakes ? tricks : 5 - tricks;
        const HandScore score = pointsOfHand(maker + 1, team1, 5 - team1, alone);
        const int mine = myTeam == 0 ? score.team1 : score.team2;
        const int theirs = myTeam == 0 ? score.team2 : score.team1;
        const double after = odds_.winChance(us + mine, them + theirs);
        gains[static_cast<std::size_t>(tricks)] =
            static_cast<int>(std::lround(kGainScale * (after - now)));
    }
    return gains;
}

StrongSeat::MakerGains StrongSeat::makerGains(const SeatView& view, int me) {
    return {gainsFor(view, teamOf(me), me, false), gainsFor(view, teamOf(me), me, true)};
}

int StrongSeat::outcome(const PlayState& state, int atMost) {
    if (atMost < 3 || !solver_.makersReach(state, 3)) {
        return 0;
    }
    return atMost == 5 && solver_.makersReach(state, 5) ? 5 : 3;
}

int StrongSeat::makersTricks(const PlayState& state) {
    if (!solver_.makersReach(state, 3)) {
        return 0;
    }
    if (solver_.makersReach(state, 5)) {
        return 5;
    }
    return solver_.makersReach(state, 4) ? 4 : 3;
}

int StrongSeat::handOutcome(std::array<CardSet, 4> hands, int dealer, int trump, int maker,
                            bool alone, int atMost) {
    const int sitOut = alone ? (maker + 2) % 4 : -1;
    solver_.setHand({trump, teamOf(maker), sitOut});
    if (sitOut >= 0) {
        hands[static_cast<std::size_t>(sitOut)] = 0;
    }
    const TrumpOrder& order = solver_.order();
    PlayState s;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        s.hands[seat] = order.ranksOf(hands[seat]);
    }
    s.leader = s.toPlay = firstLeaderIndex(dealer, sitOut);
    return solver_.complete(s) ? outcome(s, atMost) : 0;
}

void StrongSeat::addMakerGains(MakerTotals& totals, const std::array<CardSet, 4>& hands, int dealer,
                               int trump, int me, const MakerGains& gains, bool aloneAllowed) {
    const int withPartner = handOutcome(hands, dealer, trump, me, false, 5);
    totals.withPartner += gains.withPartner[static_cast<std::size_t>(withPartner)];
    if (aloneAllowed) {
        // Without the partner's cards the maker takes no more than with them, so only what
        // the partner's hand reached is asked again.
        const int alone = handOutcome(hands, dealer, trump, me, true, withPartner);
        totals.alone += gains.alone[static_cast<std::size_t>(alone)];
    }
}

bool StrongSeat::ordersUp(const SeatView& view) {
    const int trump = suitIndex(view.turnedSuit);
    if (trump == kNoSuit || view.turnedCard == 0) {
        return false;
    }
    const SeatKnowledge k = knowledgeOf(view);
    const TrumpOrder& order = solver_.orderFor(trump);
    const CardSet turned = cardBit(view.turnedCard);
    const bool aloneAllowed = view.variant.aloneAllowed;
    const MakerGains gains = makerGains(view, k.me);

    // As dealer the seat will choose its give-up knowing only its own cards, so each choice is
    // judged over the same deals; another dealer is imagined giving up its cheapest card.
    std::array<int, 5> choices{};
    const int nChoices = k.dealer == k.me ? discardChoices(k.mine, order, choices) : 1;
    std::array<MakerTotals, 5> totals{};
    PositionStream stream(positionSeed(view, Question::OrderUp));
    for (int i = 0; i < samples_.bid; ++i) {
        const std::array<CardSet, 4> hands = sampleHands(k, stream);
        for (int c = 0; c < nChoices; ++c) {
            std::array<CardSet, 4> dealt = hands;
            CardSet& dealerHand = dealt[static_cast<std::size_t>(k.dealer)];
            const int given = k.dealer == k.me ? choices[static_cast<std::size_t>(c)]
                                               : likelyDiscard(dealerHand, order);
            dealerHand = (dealerHand | turned) & ~cardBit(given);
            addMakerGains(totals[static_cast<std::size_t>(c)], dealt, k.dealer, trump, k.me, gains,
                          aloneAllowed);
        }
    }
    long best = totals[0].best(aloneAllowed);
    for (int c = 1; c < nChoices; ++c) {
        best = std::max(best, totals[static_cast<std::size_t>(c)].best(aloneAllowed));
    }
    return best > kMakeTrumpMargin * samples_.bid;
}

std::string StrongSeat::namesSuit(const SeatView& view) {
    const SeatKnowledge k = knowledgeOf(view);
    const int turnedDown = suitIndex(view.turnedSuit);
    const bool aloneAllowed = view.variant.aloneAllowed;
    const MakerGains gains = makerGains(view, k.me);
    std::array<MakerTotals, 4> totals{};
    PositionStream stream(positionSeed(view, Question::NameSuit));
    for (int i = 0; i < samples_.bid; ++i) {
        const std::array<CardSet, 4> hands = sampleHands(k, stream);
        for (int suit = 0; suit < 4; ++suit) {
            if (suit != turnedDown) {
                addMakerGains(totals[static_cast<std::size_t>(suit)], hands, k.dealer, suit, k.me,
                              gains, aloneAllowed);
            }
        }
    }
    int bestSuit = kNoSuit;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit != turnedDown &&
            (bestSuit == kNoSuit ||
             totals[static_cast<std::size_t>(suit)].best(aloneAllowed) >
                 totals[static_cast<std::size_t>(bestSuit)].best(aloneAllowed))) {
            bestSuit = suit;
        }
    }
    if (bestSuit == kNoSuit) {
        return "";
    }
    // The dealer passing last has the hand dealt again, worth exactly nothing, unless the
    // table's rules make it name a suit.
    const bool dealerLast = k.me == k.dealer && view.passes >= 7;
    if (dealerLast && view.variant.allPass == Variant::AllPass::DealerNames) {
        return std::string(suitLetter(bestSuit).letters());
    }
    const long margin = dealerLast ? 0 : kMakeTrumpMargin * samples_.bid;
    const long best = totals[static_cast<std::size_t>(bestSuit)].best(aloneAllowed);
    return best > margin ? std::string(suitLetter(bestSuit).letters()) : std::string();
}

int StrongSeat::givesUp(const SeatView& view) {
    const int trump = suitIndex(view.trump.empty() ? view.turnedSuit : view.trump);
    const SeatKnowledge k = knowledgeOf(view);
    if (trump == kNoSuit || view.turnedCard == 0 || k.mine == 0) {
        return 0;
    }
    const TrumpOrder& order = solver_.orderFor(trump);
    const CardSet turned = cardBit(view.turnedCard);
    const int maker = view.maker >= 1 ? view.maker - 1 : k.me;
    const bool aloneAllowed = view.variant.aloneAllowed && maker == k.me;
    const MakerGains mine = makerGains(view, k.me);
    const Gains others = gainsFor(view, teamOf(k.me), maker, false);

    std::array<int, 5> choices{};
    const int nChoices = discardChoices(k.mine, order, choices);
    std::array<MakerTotals, 5> totals{};
    PositionStream stream(positionSeed(view, Question::GiveUp));
    for (int i = 0; i < samples_.bid; ++i) {
        const std::array<CardSet, 4> hands = sampleHands(k, stream);
        for (int c = 0; c < nChoices; ++c) {
            std::array<CardSet, 4> dealt = hands;
            dealt[static_cast<std::size_t>(k.me)] =
                (k.mine | turned) & ~cardBit(choices[static_cast<std::size_t>(c)]);
            MakerTotals& t = totals[static_cast<std::size_t>(c)];
            if (maker == k.me) {
                addMakerGains(t, dealt, k.dealer, trump, k.me, mine, aloneAllowed);
            } else {
                t.withPartner += others[static_cast<std::size_t>(
                    handOutcome(dealt, k.dealer, trump, maker, false, 5))];
            }
        }
    }
    int best = 0;
    for (int c = 1; c < nChoices; ++c) {
        if (totals[static_cast<std::size_t>(c)].best(aloneAllowed) >
            totals[static_cast<std::size_t>(best)].best(aloneAllowed)) {
            best = c;
        }
    }
    const int slot = slotOf(view.hand, choices[static_cast<std::size_t>(best)]);
    return slot >= 0 ? slot : 0;
}

bool StrongSeat::goesAlone(const SeatView& view) {
    if (!view.variant.aloneAllowed) {
        return false;
    }
    const SeatKnowledge k = knowledgeOf(view);
    // Once the first card is down the question comes too late to be worth the risk.
    if (!k.trumpMade || k.tricksLeft < 5 || k.trickSize > 0) {
        return false;
    }
    const MakerGains gains = makerGains(view, k.me);
    MakerTotals totals;
    PositionStream stream(positionSeed(view, Question::GoAlone));
    for (int i = 0; i < samples_.bid; ++i) {
        addMakerGains(totals, sampleHands(k, stream), k.dealer, k.setting.trump, k.me, gains, true);
    }
    return totals.alone > totals.withPartner;
}

int StrongSeat::plays(const SeatView& view) {
    if (view.legal.empty()) {
        return pick::firstCard(view.hand);
    }
    if (view.legal.size() == 1) {
        return view.legal[0];
    }
    const SeatKnowledge k = knowledgeOf(view);
    if (!k.trumpMade) {
        return view.legal[0];
    }
    solver_.setHand(k.setting);
    const TrumpOrder& order = solver_.order();

    // The cards worth telling apart: those that no card out of the seat's sight splits.
    std::array<CardSet, 4> lumped{};
    lumped[static_cast<std::size_t>(k.me)] = k.mine;
    lumped[static_cast<std::size_t>((k.me + 1) % 4)] |= k.unseen;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != k.me) {
            lumped[static_cast<std::size_t>((k.me + 1) % 4)] |=
                k.known[static_cast<std::size_t>(seat)];
        }
    }
    const PlayState root = positionOf(k, lumped, solver_);
    std::array<int, 5> moves{};
    const int n = root.toPlay == k.me ? solver_.distinctMoves(root, moves) : 0;
    if (n == 0) {
        return view.legal[0];
    }
    // On equal averages: a leader plays its strongest card, a follower its cheapest, a plain
    // card before a trump.
    const bool leading = k.trickSize == 0;
    auto preferred = [&](int a, int b) {
        if (leading) {
            return order.strength(a) > order.strength(b);
        }
        if (TrumpOrder::isTrump(a) != TrumpOrder::isTrump(b)) {
            return !TrumpOrder::isTrump(a);
        }
        return order.strength(a) < order.strength(b);
    };
    sortFirst(moves, n, preferred);
    int best = 0;
    if (n > 1) {
        const int maker = view.maker >= 1 ? view.maker - 1 : k.me;
        const Gains gains = gainsFor(view, teamOf(k.me), maker, view.aloneSeat >= 1);
        const bool makersSide = teamOf(maker) == teamOf(k.me);
        CandidateRace race(n);
        PositionStream stream(positionSeed(view, Question::Play));
        for (int i = 0; i < samples_.play && race.runners() > 1; ++i) {
            const PlayState s = positionOf(k, samplePlausibleHands(k, stream), solver_);
            if (!solver_.complete(s)) {
                break;  // a view that contradicts itself deals no playable hands
            }
            std::array<int, CandidateRace::kMax> dealGains{};
            for (int m = 0; m < n; ++m) {
                if (race.running(m)) {
                    PlayState next = s;
                    solver_.play(next, moves[static_cast<std::size_t>(m)]);
                    const int tricks = makersTricks(next);
                    dealGains[static_cast<std::size_t>(m)] =
                        gains[static_cast<std::size_t>(tricks)] * kGainOverTricks +
                        (makersSide ? tricks : 5 - tricks);
                }
            }
            race.add(dealGains);
        }
        best = race.leader();
    }
    // The cards that play the same as the one chosen: the leader shows its top one, a
    // follower keeps its higher ones.
    const CardSet same = solver_.sameAs(root, moves[static_cast<std::size_t>(best)]);
    const int chosen = order.valueOf(leading ? highestRank(same) : lowestRank(same));
    const int slot = slotOf(view.hand, chosen);
    const bool legal = std::find(view.legal.begin(), view.legal.end(), slot) != view.legal.end();
    return legal ? slot : view.legal[0];
}

}  // namespace rules
